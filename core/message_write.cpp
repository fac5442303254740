#include "core/message_write.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "core/data_set.h"

namespace korvane {
namespace {

constexpr std::size_t kRequiredFields = 4;
constexpr std::size_t kChecksumField = 7;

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

const Style& StyleOf(Notation notation) {
    static const Style kHex{"", "", "", "", " ", false, nullptr, nullptr};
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

// The value of a field that goes in, or nullopt when it is not a byte.
std::optional<int> ByteOf(const std::string& field) {
    const std::string decimal = CheckByteText(field);
    if (decimal.empty() || decimal == kNG) return std::nullopt;
    return std::stoi(decimal);
}

// Address and data bytes, then the checksum; nullopt for a field that is
// no byte.
std::optional<std::vector<int>> FieldBytes(const MessageFields& fields) {
    std::vector<int> bytes;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const bool optional = i >= kRequiredFields && i < kChecksumField;
        if (optional && fields[i].empty()) continue;
        const std::optional<int> byte = ByteOf(fields[i]);
        if (!byte) return std::nullopt;
        bytes.push_back(*byte);
    }
    return bytes;
}

class Writer {
public:
    explicit Writer(const Style& style) : style_(style), text_(style.start) {}

    void Byte(int value, const char* before = "", const char* after = "") {
        if (count_++ > 0) text_ += style_.separator;
        text_ += before;
        text_ += style_.bytePrefix;
        text_ += style_.decimal ? std::to_string(value) : FormatHexByte(value);
        text_ += style_.byteSuffix;
        text_ += after;
    }

    std::string Finish() { return text_ + style_.end; }

private:
    const Style& style_;
    std::string text_;
    int count_ = 0;
};

}  // namespace

std::string WriteExclusiveText(Notation notation, const MessageFields& fields) {
    const std::optional<std::vector<int>> bytes = FieldBytes(fields);
    if (!bytes) return "";
    const Style& style = StyleOf(notation);
    Writer w(style);
    for (int byte : {kExclusiveStart, kRolandId, kGsDevice, kGsModel, kDataSetCommand}) w.Byte(byte);
    // A range opens before the first address byte and closes after the
    // last data byte.
    const char* open = style.rangeOpen ? style.rangeOpen : "";
    const char* close = style.rangeClose ? style.rangeClose : "";
    const std::size_t body = bytes->size() - 1;  // all but the checksum
    for (std::size_t i = 0; i < body; ++i) w.Byte((*bytes)[i], i == 0 ? open : "", i + 1 == body ? close : "");
    if (!style.rangeOpen) w.Byte(bytes->back());
    w.Byte(kExclusiveEnd);
    return w.Finish();
}

}  // namespace korvane
