// What the box of a checked file says, in the window's language: the
// file's System Exclusive messages by track and time, its faults by
// place, and the question whether to save a mended copy; and the boxes of
// a file that is not read.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/message_read.h"
#include "core/midi_file.h"

namespace korvane {

inline constexpr char kFileCheckCaption[] = "ファイルの確認";

// The box of a MIDI or .syx file (name: the file's name without its
// folder): a line for each kept faulty message, then right ones until
// kKeptFileMessages lines in all (core/midi_file.h). offerMend: ask whether to save a mended copy when checksums are
// wrong; a file with faults of its own is never offered one.
std::string FileCheckText(const std::string& name, const MidiFileReading& reading, bool offerMend);

// Whether the file's box asks to save a mended copy.
bool FileCheckAsksToMend(const MidiFileReading& reading);

// Whether the file's box warns (something is wrong) or only informs.
bool FileCheckWarns(const MidiFileReading& reading);

// The box of a text file, read as the clipboard's text is read.
std::string TextFileCheckText(const std::string& name, const MessageReading& reading, bool offerMend);

// A text file over the text limit.
std::string TextFileTooLongText(const std::string& name);

// A file that is no MIDI file, no .syx and no text: what its first bytes are.
std::string NotMidiText(const std::string& name, std::span<const std::uint8_t> first);

// The boxes of a file not read at all.
enum class FileRefusal { TooBig, Directory, NotRegular, Unreadable, Several };
std::string FileRefusalText(const std::string& name, FileRefusal why, const std::string& reason = {});

// The boxes of the mended copy: the original's own name chosen, a copy
// not saved (and why), a copy saved at path.
std::string OriginalChosenText();
std::string CopyNotSavedText(const std::string& reason);
std::string CopySavedText(const std::string& path);

}  // namespace korvane
