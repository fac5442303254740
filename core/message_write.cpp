#include "core/message_write.h"

#include <charconv>
#include <cstddef>

#include "core/data_set.h"
#include "core/hex_byte.h"

namespace korvane {
namespace {

// How one notation writes a message: text before and after it, around
// every byte, between bytes; a checksum range leaves the checksum out and
// brackets address and data.
struct Style {
    std::string_view start;
    std::string_view end;
    std::string_view bytePrefix;
    std::string_view byteSuffix;
    std::string_view separator;
    bool decimal;
    bool range;  // false: no range, the checksum is written
    std::string_view rangeOpen;
    std::string_view rangeClose;
};

constexpr Style kHex{"", "", "", "", " ", false, false, "", ""};

const Style& StyleOf(Notation notation) {
    static constexpr Style kCArray{"", "", "0x", "", ", ", false, false, "", ""};
    static constexpr Style kModule{"@SYSEX ", "", "", "H", " ", false, true, "[ ", " ]"};
    static constexpr Style kMml{"SysEx$=", ";", "", "", ",", false, true, "{", "}"};
    static constexpr Style kDecimal{"", "", "", "", " ", true, false, "", ""};
    static constexpr Style kEscapes{"", "", "\\x", "", "", false, false, "", ""};
    switch (notation) {
        case Notation::Hex: break;
        case Notation::CArray: return kCArray;
        case Notation::Module: return kModule;
        case Notation::Mml: return kMml;
        case Notation::Decimal: return kDecimal;
        case Notation::Escapes: return kEscapes;
    }
    return kHex;
}

// The tokens of address, data and checksum, at most eight; empty optional
// data fields are left out. The tokens view the fields, or chars: a Body
// is neither copied nor moved.
struct Body {
    Body() = default;
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    std::array<std::string_view, 8> Tokens;
    std::size_t Size = 0;
    std::array<char, 8 * 3> chars{};  // a byte's digits: three in decimal, two in hex
};

bool Leaves(const MessageFields& fields, std::size_t i) {
    return i >= kRequiredFields && i < kChecksumField && fields[i].empty();
}

// A byte's digits in the style, into out; returns their count.
std::size_t ByteDigits(const Style& style, int value, char* out) {
    if (style.decimal) return static_cast<std::size_t>(std::to_chars(out, out + 3, value).ptr - out);
    const std::string hex = FormatHexByte(value);
    out[0] = hex[0];
    out[1] = hex[1];
    return 2;
}

// A notation's fixed pieces, made once from its style: the start and
// header, what goes before and after each body byte, F7 and the end.
struct Pieces {
    std::string head;     // start, F0 41 10 42 12
    std::string before;   // separator and prefix
    std::string after;    // suffix
    std::string opening;  // before the first body byte: the range's opening too
    std::string closing;  // after the last data byte: the range's closing too
    std::string tail;     // F7 and the end
};

Pieces MakePieces(const Style& style) {
    Pieces p{std::string(style.start), std::string(style.separator) + std::string(style.bytePrefix),
             std::string(style.byteSuffix), {}, {}, {}};
    p.opening = std::string(style.separator) + std::string(style.rangeOpen) + std::string(style.bytePrefix);
    p.closing = p.after + std::string(style.rangeClose);
    char digits[3];
    bool first = true;
    for (int b : {kExclusiveStart, kRolandId, kGsDevice, kGsModel, kDataSetCommand}) {
        p.head.append(first ? std::string(style.bytePrefix) : p.before)
            .append(digits, ByteDigits(style, b, digits))
            .append(p.after);
        first = false;
    }
    p.tail = p.before;
    p.tail.append(digits, ByteDigits(style, kExclusiveEnd, digits)).append(p.after).append(style.end);
    return p;
}

const Pieces& PiecesOf(Notation notation) {
    static const std::array<Pieces, kNotations.size()> kPieces = [] {
        std::array<Pieces, kNotations.size()> all;
        for (const Notation n : kNotations) all[static_cast<std::size_t>(n)] = MakePieces(StyleOf(n));
        return all;
    }();
    return kPieces[static_cast<std::size_t>(notation)];
}

// Appends v; the short pieces (a byte's digits, a separator) char by
// char, cheaper than a call to copy them.
void Put(std::string& text, std::string_view v) {
    if (v.size() > 3) {
        text.append(v);
        return;
    }
    for (const char c : v) text.push_back(c);
}

// The one writer of every message text: the header, the body (a range
// leaves the checksum out), F7.
std::string Compose(const Style& style, const Pieces& p, const Body& body) {
    std::string text;
    text.reserve(p.head.size() + p.tail.size() + body.Size * (p.opening.size() + p.closing.size() + 3));
    text.append(p.head);
    const std::size_t written = style.range ? body.Size - 1 : body.Size;
    const std::size_t lastData = body.Size - 2;
    for (std::size_t i = 0; i < written; ++i) {
        Put(text, i == 0 ? p.opening : p.before);
        Put(text, body.Tokens[i]);
        Put(text, i == lastData ? p.closing : p.after);
    }
    Put(text, p.tail);
    return text;
}

// The tokens of the fields that go in, each a byte read by the field rule
// and written in the style into body (whose tokens view its own chars);
// false for a field that is no byte.
bool ByteBody(const Style& style, const MessageFields& fields, Body& body) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (Leaves(fields, i)) continue;
        const ByteField field = ReadByteField(fields[i], true);
        if (field.Fault != ByteFault::None) return false;
        char* at = body.chars.data() + 3 * body.Size;
        body.Tokens[body.Size] = {at, ByteDigits(style, field.Value, at)};
        ++body.Size;
    }
    return true;
}

}  // namespace

std::string BuildExclusiveText(const MessageFields& fields) {
    Body body;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!Leaves(fields, i)) body.Tokens[body.Size++] = fields[i];
    }
    return Compose(kHex, PiecesOf(Notation::Hex), body);
}

std::string BuildExclusiveText(const ByteFields& bytes, std::string_view checksum) {
    MessageFields fields;
    for (std::size_t i = 0; i < bytes.size(); ++i) fields[i] = bytes[i];
    fields[kChecksumField] = checksum;
    return BuildExclusiveText(fields);
}

std::string WriteExclusiveText(Notation notation, const MessageFields& fields) {
    const Style& style = StyleOf(notation);
    Body body;
    return ByteBody(style, fields, body) ? Compose(style, PiecesOf(notation), body) : "";
}

}  // namespace korvane
