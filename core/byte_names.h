// Names that stand where a byte stands in a template: #VL, (_CH),
// (DeviceNumber), %(v), an identifier, an expression such as 0x10 | ch.
// The shapes only; whether a place may hold one is the reader's.
#pragma once

#include <cstddef>
#include <string_view>

namespace korvane {

// At a '(': the end, past its ')', of a group that holds a name and so
// stands for one byte ((_CH), (HIGH(V)), (V+1)); 0 for none: a group with
// a byte token or a number of two digits or more in it, with anything but
// names, operators and brackets, or with no closing bracket within a few
// dozen characters.
std::size_t NameGroupEnd(std::string_view text, std::size_t i);

// Whether the word text[begin, end) is a name: an identifier, or # and
// letters, digits and _ that are no #-marked byte.
bool IsNameWord(std::string_view text, std::size_t begin, std::size_t end);

// Whether the word text[begin, end) holds byte tokens only (or digits
// only, or is 0x and one digit).
bool IsByteWord(std::string_view text, std::size_t begin, std::size_t end);

// Whether text[i] is an operator of an expression: | + * ^, or an & that
// is no &H mark.
bool IsOperatorAt(std::string_view text, std::size_t i);

// Whether what comes next after a name, from j on (blanks, commas, line
// breaks and brackets skipped), lets it stand for a byte: a byte token
// other than the F0 of the next message, another name of a marked shape,
// or an operator. Two words in a row are
// prose, and a name before the end of a line or a text is none either.
bool NameNeighbourAt(std::string_view text, std::size_t j);

// Whether, from j on, exactly names more plain names and then a closing
// bracket follow (blanks, commas, line breaks and comments skipped): in a
// list without F0, a pair of names there stands for its data byte and
// its checksum (..., 0x30, reverb_type, checksum]).
bool NamesCloseAt(std::string_view text, std::size_t j, int names);

}  // namespace korvane
