#include "core/byte_tokens.h"

namespace korvane {
namespace {

// The byte types a cast may name, lower case, blanks between words single.
constexpr std::string_view kByteTypes[] = {
    "byte",   "char",  "unsigned char", "signed char", "uint8_t", "int8_t",  "std::uint8_t", "std::byte",
    "u8",     "i8",    "uint8",         "int8",        "uchar",   "u_char",  "sbyte",        "jbyte",
    "guint8", "gchar", "guchar",        "ubyte",       "u_int8_t"};
constexpr std::size_t kLongestCast = 24;

// The letters a byte type begins with: most brackets open no cast, and
// their first letter tells.
constexpr std::array<bool, 256> kCastStarts = [] {
    std::array<bool, 256> starts{};
    for (std::string_view type : kByteTypes) starts[static_cast<unsigned char>(type[0])] = true;
    return starts;
}();

constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool MayStartCast(char c) { return kCastStarts[static_cast<unsigned char>(Lower(c))]; }

// The named references of the characters that matter between tokens.
struct NamedReference {
    std::string_view Name;  // between & and ;
    char Character;
};
constexpr NamedReference kReferences[] = {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
constexpr std::size_t kLongestReference = 8;  // &#x0000;

}  // namespace

std::size_t CharacterReference(std::string_view text, std::size_t i, char& c) {
    const std::size_t end = text.find(';', i + 1);
    if (end == std::string_view::npos || end - i > kLongestReference || end < i + 3) return 0;
    const std::string_view name = text.substr(i + 1, end - i - 1);
    for (const NamedReference& r : kReferences) {
        if (name == r.Name) {
            c = r.Character;
            return end + 1 - i;
        }
    }
    if (name[0] != '#') return 0;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    int value = 0;
    for (std::size_t j = hex ? 2 : 1; j < name.size(); ++j) {
        const int digit = hex ? Hex(name[j]) : (name[j] >= '0' && name[j] <= '9' ? name[j] - '0' : -1);
        if (digit < 0) return 0;
        value = value * (hex ? 16 : 10) + digit;
    }
    if (name.size() == (hex ? 2u : 1u) || value == 0 || value > 0x7F) return 0;
    c = static_cast<char>(value);
    return end + 1 - i;
}

std::size_t CastEnd(std::string_view text, std::size_t i) {
    std::size_t first = i + 1;
    while (first < text.size() && (text[first] == ' ' || text[first] == '\t')) ++first;
    if (first >= text.size() || !MayStartCast(text[first])) return 0;
    char name[kLongestCast + 1];
    std::size_t length = 0;
    bool blank = false;
    for (std::size_t j = i + 1; j < text.size() && j <= i + kLongestCast; ++j) {
        const char c = text[j];
        if (c == ')') {
            for (std::string_view type : kByteTypes) {
                if (std::string_view(name, length) == type) return j + 1;
            }
            return 0;
        }
        if (c == ' ' || c == '\t') {
            blank = length > 0;
            continue;
        }
        const bool part = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                          c == ':';
        if (!part) return 0;
        if (blank) name[length++] = ' ';
        blank = false;
        name[length++] = Lower(c);
    }
    return 0;
}

}  // namespace korvane
