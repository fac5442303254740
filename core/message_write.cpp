#include "core/message_write.h"

#include <cstddef>
#include <optional>

#include "core/data_set.h"
#include "core/hex_byte.h"

namespace korvane {
namespace {

// How one notation writes a message: text before and after it, around
// every byte, between bytes; a checksum range leaves the checksum out and
// brackets address and data.
struct Style {
    const char* start;
    const char* end;
    const char* bytePrefix;
    const char* byteSuffix;
    const char* separator;
    bool decimal;
    const char* rangeOpen;   // null: no range, the checksum is written
    const char* rangeClose;
};

constexpr Style kHex{"", "", "", "", " ", false, nullptr, nullptr};

const Style& StyleOf(Notation notation) {
    static const Style kCArray{"", "", "0x", "", ", ", false, nullptr, nullptr};
    static const Style kModule{"@SYSEX ", "", "", "H", " ", false, "[ ", " ]"};
    static const Style kMml{"SysEx$=", ";", "", "", ",", false, "{", "}"};
    static const Style kDecimal{"", "", "", "", " ", true, nullptr, nullptr};
    static const Style kEscapes{"", "", "\\x", "", "", false, nullptr, nullptr};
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
// data fields are left out.
struct Body {
    std::array<std::string, 8> Tokens;
    std::size_t Size = 0;
};

bool Leaves(const MessageFields& fields, std::size_t i) {
    return i >= kRequiredFields && i < kChecksumField && fields[i].empty();
}

// The one writer of every message text: the header, the body, F7.
std::string Compose(const Style& style, const Body& body) {
    std::string text = style.start;
    bool first = true;
    const auto put = [&](std::string_view token, const char* before, const char* after) {
        if (!first) text += style.separator;
        first = false;
        text.append(before).append(style.bytePrefix).append(token).append(style.byteSuffix).append(after);
    };
    const auto byte = [&](int value) { put(style.decimal ? std::to_string(value) : FormatHexByte(value), "", ""); };
    for (int b : {kExclusiveStart, kRolandId, kGsDevice, kGsModel, kDataSetCommand}) byte(b);
    // A range opens before the first address byte and closes after the
    // last data byte, and leaves the checksum out.
    const char* open = style.rangeOpen ? style.rangeOpen : "";
    const char* close = style.rangeClose ? style.rangeClose : "";
    const std::size_t data = body.Size - 1;
    for (std::size_t i = 0; i < data; ++i) put(body.Tokens[i], i == 0 ? open : "", i + 1 == data ? close : "");
    if (!style.rangeOpen) put(body.Tokens[data], "", "");
    byte(kExclusiveEnd);
    return text.append(style.end);
}

// The tokens of the fields that go in, each a byte read by the field rule
// and written in the style; nullopt for a field that is no byte.
std::optional<Body> ByteBody(const Style& style, const MessageFields& fields) {
    Body body;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (Leaves(fields, i)) continue;
        const ByteField field = ReadByteField(fields[i], true);
        if (field.Fault != ByteFault::None) return std::nullopt;
        body.Tokens[body.Size++] = style.decimal ? std::to_string(field.Value) : FormatHexByte(field.Value);
    }
    return body;
}

}  // namespace

std::string BuildExclusiveText(const MessageFields& fields) {
    Body body;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!Leaves(fields, i)) body.Tokens[body.Size++] = fields[i];
    }
    return Compose(kHex, body);
}

std::string BuildExclusiveText(const ByteFields& bytes, std::string_view checksum) {
    MessageFields fields;
    for (std::size_t i = 0; i < bytes.size(); ++i) fields[i] = bytes[i];
    fields[kChecksumField] = checksum;
    return BuildExclusiveText(fields);
}

std::string WriteExclusiveText(Notation notation, const MessageFields& fields) {
    const Style& style = StyleOf(notation);
    const std::optional<Body> body = ByteBody(style, fields);
    return body ? Compose(style, *body) : "";
}

}  // namespace korvane
