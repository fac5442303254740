#include "core/byte_names.h"

#include <algorithm>

#include "core/byte_tokens.h"

namespace korvane {
namespace {

constexpr std::size_t kGroupLength = 64;  // the longest group read as one name
constexpr std::size_t kLookAhead = 256;   // how far past blanks a name's neighbour is sought

bool Identifier(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

bool IdentifierOrDigit(char c) { return Identifier(c) || (c >= '0' && c <= '9'); }

// Whether the word's first byte is F0 (240): the next message, not a neighbour.
bool StartsMessage(std::string_view text, std::size_t begin, std::size_t end, bool digitsOnly) {
    if (digitsOnly) return text.substr(begin, end - begin) == "240";
    WordTokens tokens(text, begin, end);
    ScannedToken token;
    return tokens.Next(token) && token.Value == 0xF0;
}

}  // namespace

bool IsByteWord(std::string_view text, std::size_t begin, std::size_t end) {
    bool digitsOnly = true;
    for (std::size_t i = begin; i < end; ++i) digitsOnly = digitsOnly && text[i] >= '0' && text[i] <= '9';
    if (digitsOnly) return end > begin;
    if (IsOneDigitZeroX(text, begin, end)) return true;
    WordTokens tokens(text, begin, end);
    ScannedToken token;
    bool any = false;
    while (tokens.Next(token)) any = true;
    return any && !tokens.Failed();
}

bool IsNameWord(std::string_view text, std::size_t begin, std::size_t end) {
    if (end <= begin) return false;
    const std::size_t first = text[begin] == '#' ? begin + 1 : begin;
    if (first >= end || !(text[begin] == '#' ? IdentifierOrDigit(text[first]) : Identifier(text[first]))) return false;
    for (std::size_t i = first; i < end; ++i) {
        if (!IdentifierOrDigit(text[i])) return false;
    }
    return !IsByteWord(text, begin, end);
}

bool IsOperatorAt(std::string_view text, std::size_t i) {
    const char c = text[i];
    if (c == '|' || c == '+' || c == '*' || c == '^') return true;
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    return c == '&' && next != 'H' && next != 'h';
}

// A group holds names, operators, single digits and brackets only: no byte
// token, so that no message and no checksum a mend could change stands in it.
std::size_t NameGroupEnd(std::string_view text, std::size_t i) {
    const std::size_t limit = std::min(text.size(), i + kGroupLength);
    int depth = 0;
    bool name = false;
    for (std::size_t j = i; j < limit; ++j) {
        const char c = text[j];
        if (c == '(') ++depth;
        if (c == ')' && --depth == 0) return name ? j + 1 : 0;
        if (c == '(' || c == ')' || c == ' ' || c == '\t' || IsOperatorAt(text, j) || c == '-' || c == '/' ||
            c == '<' || c == '>' || c == '.') {
            continue;
        }
        if (KindOf(c) != CharKind::Word && KindOf(c) != CharKind::Ampersand) return 0;
        bool digitsOnly = false;
        const std::size_t end = WordEnd(text, j, digitsOnly);
        if ((digitsOnly && end - j > 1) || (!digitsOnly && (IsByteWord(text, j, end) || !IsNameWord(text, j, end)))) {
            return 0;
        }
        name = name || !digitsOnly;
        j = end - 1;
    }
    return 0;
}

namespace {

// Whether c stands between the tokens of a message as a blank does.
bool Separates(char c) {
    switch (KindOf(c)) {
        case CharKind::Blank:
        case CharKind::Comma:
        case CharKind::Newline:
        case CharKind::Open:
        case CharKind::Close: return true;
        default: return false;
    }
}

// The end of a comment or a character reference of a separator at j, or
// 0 for none.
std::size_t SkippedAt(std::string_view text, std::size_t j) {
    const char c = text[j];
    const char next = j + 1 < text.size() ? text[j + 1] : '\0';
    if ((c == '/' && next == '/') || (c == '#' && HashComment(text, j))) {
        while (j < text.size() && KindOf(text[j]) != CharKind::Newline) ++j;
        return j;
    }
    if (c == '/' && next == '*') {
        const std::size_t end = text.find("*/", j + 2);
        return end == std::string_view::npos ? text.size() : end + 2;
    }
    char referenced = 0;
    const std::size_t length = c == '&' ? CharacterReference(text, j, referenced) : 0;
    return length != 0 && Separates(referenced) ? j + length : 0;
}

}  // namespace

// One plain name may follow another (XX CS F7, <val> <sum>): the pair
// stands for two bytes when a byte token follows it.
bool NameNeighbourAt(std::string_view text, std::size_t j) {
    const std::size_t limit = std::min(text.size(), j + kLookAhead);
    int names = 0;
    while (j < limit) {
        const char c = text[j];
        if (Separates(c)) {
            ++j;
            continue;
        }
        if (const std::size_t skipped = SkippedAt(text, j); skipped != 0) {
            j = skipped;
            continue;
        }
        switch (KindOf(c)) {
            case CharKind::OpenParen: return true;
            case CharKind::Hash: return true;  // a # that begins no comment
            case CharKind::Word:
            case CharKind::Ampersand: {
                if (IsOperatorAt(text, j)) return true;
                bool digitsOnly = false;
                const std::size_t end = WordEnd(text, j, digitsOnly);
                if (IsByteWord(text, j, end)) return !StartsMessage(text, j, end, digitsOnly);
                if (names++ > 0 || !IsNameWord(text, j, end)) return false;
                j = end;
                continue;
            }
            default: return IsOperatorAt(text, j) || (c == '%' && j + 1 < text.size() && text[j + 1] == '(');
        }
    }
    return false;
}

// The names before a list's closing bracket stand for its last bytes.
bool NamesCloseAt(std::string_view text, std::size_t j, int names) {
    const std::size_t limit = std::min(text.size(), j + kLookAhead);
    while (j < limit) {
        const CharKind kind = KindOf(text[j]);
        if (kind == CharKind::Close) return names == 0;
        if (kind == CharKind::Blank || kind == CharKind::Comma || kind == CharKind::Newline) {
            ++j;
            continue;
        }
        if (const std::size_t skipped = SkippedAt(text, j); skipped != 0) {
            j = skipped;
            continue;
        }
        if (kind != CharKind::Word) return false;
        bool digitsOnly = false;
        const std::size_t end = WordEnd(text, j, digitsOnly);
        if (names-- == 0 || !IsNameWord(text, j, end)) return false;
        j = end;
    }
    return false;
}

}  // namespace korvane
