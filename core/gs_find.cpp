#include "core/gs_find.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace korvane {
namespace {

constexpr int kModel = 0x42;
constexpr int kParts = 16;
constexpr int kMaxNote = 127;

// The three bytes of a UTF-8 character from U+0800 to U+FFFF.
constexpr bool Is3(std::string_view s, std::size_t i, unsigned char a, unsigned char b, unsigned char c) {
    return i + 2 < s.size() && static_cast<unsigned char>(s[i]) == a && static_cast<unsigned char>(s[i + 1]) == b &&
           static_cast<unsigned char>(s[i + 2]) == c;
}

// The characters a name or a word drops: the ideographic space, the middle
// dots (full and half width) and the hyphens (U+2010, U+2011, U+2212, the
// full-width hyphen-minus). Returns their length, 0 for none.
std::size_t Dropped(std::string_view s, std::size_t i) {
    const char c = s[i];
    if (c == ' ' || c == '\t' || c == '-') return 1;
    if (Is3(s, i, 0xE3, 0x80, 0x80) || Is3(s, i, 0xE3, 0x83, 0xBB) || Is3(s, i, 0xEF, 0xBD, 0xA5) ||
        Is3(s, i, 0xE2, 0x80, 0x90) || Is3(s, i, 0xE2, 0x80, 0x91) || Is3(s, i, 0xE2, 0x88, 0x92) ||
        Is3(s, i, 0xEF, 0xBC, 0x8D)) {
        return 3;
    }
    return 0;
}

// A full-width ASCII character (U+FF01-U+FF5E) as ASCII; 0 for none.
char FullWidthAscii(std::string_view s, std::size_t i) {
    if (i + 2 >= s.size() || static_cast<unsigned char>(s[i]) != 0xEF) return 0;
    const auto b = static_cast<unsigned char>(s[i + 1]);
    const auto c = static_cast<unsigned char>(s[i + 2]);
    if (b == 0xBC && c >= 0x81 && c <= 0xBF) return static_cast<char>(c - 0x81 + 0x21);
    if (b == 0xBD && c >= 0x80 && c <= 0x9E) return static_cast<char>(c - 0x80 + 0x60);
    return 0;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsBlank(std::string_view s, std::size_t i) { return s[i] == ' ' || s[i] == '\t' || Is3(s, i, 0xE3, 0x80, 0x80); }

// The number a whole word is, or -1.
int Number(std::string_view word) {
    int n = -1;
    if (word.empty() || word.size() > 3) return -1;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), n);
    return error == std::errc() && end == word.data() + word.size() ? n : -1;
}

// The number after one of the prefixes, or -1.
int After(std::string_view word, std::initializer_list<std::string_view> prefixes) {
    for (const std::string_view p : prefixes) {
        if (word.size() > p.size() && word.substr(0, p.size()) == p) return Number(word.substr(p.size()));
    }
    return -1;
}

const std::initializer_list<std::string_view> kPartWords = {"part", "パート", "p"};
const std::initializer_list<std::string_view> kMapWords = {"map", "マップ"};

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Takes a word that chooses a part, a map or a note; false for a name word.
// next is the word after it, which "part 10" and "map 2" take too.
bool TakeChoice(GsFindQuery& q, const std::string& word, const std::string* next, bool& tookNext) {
    const int nextNumber = next ? Number(*next) : -1;
    tookNext = false;
    if (IsOneOf(word, kPartWords) && nextNumber >= 1 && nextNumber <= kParts && word != "p") {
        q.Part = nextNumber;
        return tookNext = true;
    }
    if (IsOneOf(word, kMapWords) && (nextNumber == 1 || nextNumber == 2)) {
        q.DrumMap = nextNumber;
        return tookNext = true;
    }
    if (const int part = After(word, kPartWords); part >= 1 && part <= kParts) {
        q.Part = part;
        return true;
    }
    if (const int map = After(word, kMapWords); map == 1 || map == 2) {
        q.DrumMap = map;
        return true;
    }
    const int n = Number(word);
    if (n < 0 || n > kMaxNote) return false;
    if (n >= 1 && n <= kParts) q.Part = n;
    q.Note = n;
    return true;
}

struct Normal {
    std::string ja;
    std::string en;
};

const std::vector<Normal>& NormalNames() {
    static const std::vector<Normal> names = [] {
        std::vector<Normal> n;
        for (const GsParam* row : GsFindRows()) n.push_back({GsFindNormal(row->NameJa), GsFindNormal(row->NameEn)});
        return n;
    }();
    return names;
}

bool HoldsAll(const Normal& n, const std::vector<std::string>& words) {
    return std::all_of(words.begin(), words.end(), [&](const std::string& w) {
        return n.ja.find(w) != std::string::npos || n.en.find(w) != std::string::npos;
    });
}

bool Begins(const Normal& n, const std::string& joined) { return n.ja.starts_with(joined) || n.en.starts_with(joined); }

// System, part and drum rows, part rows first when a part was typed.
int ScopeRank(const GsParam& row, bool partTyped) {
    if (GsIsDrumRow(row)) return 2;
    if (GsIsPartRow(row)) return partTyped ? 0 : 1;
    return partTyped ? 1 : 0;
}

int DrumMapOf(const GsParam& row) { return row.Scope == GsScope::DrumMap2 ? 2 : 1; }

}  // namespace

std::string GsFindNormal(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t drop = Dropped(text, i)) {
            i += drop;
        } else if (const char ascii = FullWidthAscii(text, i)) {
            out += Lower(ascii);
            i += 3;
        } else {
            out += Lower(text[i++]);
        }
    }
    return out;
}

GsFindQuery ParseGsFind(std::string_view text) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < text.size();) {
        if (IsBlank(text, i)) {
            i += text[i] == ' ' || text[i] == '\t' ? 1 : 3;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && !IsBlank(text, end)) ++end;
        if (std::string w = GsFindNormal(text.substr(i, end - i)); !w.empty()) words.push_back(std::move(w));
        i = end;
    }
    GsFindQuery q;
    for (std::size_t i = 0; i < words.size(); ++i) {
        bool tookNext = false;
        const std::string* next = i + 1 < words.size() ? &words[i + 1] : nullptr;
        if (!TakeChoice(q, words[i], next, tookNext)) q.Words.push_back(words[i]);
        if (tookNext) ++i;
    }
    return q;
}

const std::vector<const GsParam*>& GsFindRows() {
    static const std::vector<const GsParam*> rows = [] {
        std::vector<const GsParam*> r;
        for (const GsParam& row : GsMap()) {
            if (row.Model == kModel && row.Size > 0 && row.Kind != GsKind::Block && row.Scope != GsScope::PortB) {
                r.push_back(&row);
            }
        }
        return r;
    }();
    return rows;
}

bool GsIsPartRow(const GsParam& row) { return row.Scope == GsScope::Part || row.Scope == GsScope::PartController; }
bool GsIsDrumRow(const GsParam& row) { return row.Scope == GsScope::DrumMap1 || row.Scope == GsScope::DrumMap2; }

int GsPartBlock(int part) { return part == 10 ? 0 : part < 10 ? part : part - 1; }

int GsAddressAt(const GsParam& row, int part, int note) {
    if (GsIsPartRow(row)) return (row.Address & ~0x0F00) | GsPartBlock(part < 1 ? 1 : part) << 8;
    if (!GsIsDrumRow(row)) return row.Address;
    return (row.Address & ~0x7F) | (note < 0 ? 0 : note);
}

std::vector<GsFound> FindGsParams(const GsFindQuery& q) {
    const std::vector<const GsParam*>& rows = GsFindRows();
    const std::vector<Normal>& names = NormalNames();
    std::string joined;
    for (const std::string& w : q.Words) joined += w;
    const int map = q.DrumMap == 0 ? 1 : q.DrumMap;
    std::vector<GsFound> found;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const GsParam& row = *rows[i];
        if (GsIsDrumRow(row) && DrumMapOf(row) != map) continue;
        if (!HoldsAll(names[i], q.Words)) continue;
        found.push_back({&row, GsAddressAt(row, q.Part, q.Note), Begins(names[i], joined)});
    }
    const bool partTyped = q.Part != 0;
    std::stable_sort(found.begin(), found.end(), [partTyped](const GsFound& a, const GsFound& b) {
        if (a.Begins != b.Begins) return a.Begins;
        const int ra = ScopeRank(*a.Param, partTyped);
        const int rb = ScopeRank(*b.Param, partTyped);
        if (ra != rb) return ra < rb;
        return a.Param->Address < b.Param->Address;
    });
    return found;
}

std::vector<std::uint8_t> GsValueBytes(const GsParam& row, int value) {
    const int size = row.Size;
    if (size < 1 || size > 4 || value < 0) return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    switch (row.Kind) {
        case GsKind::Nibble:
        case GsKind::Pair:
        case GsKind::PairEnum: {
            const int bits = row.Kind == GsKind::Nibble ? 4 : 7;
            for (int i = size - 1; i >= 0; --i, value >>= bits) {
                bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value & ((1 << bits) - 1));
            }
            return bytes;
        }
        case GsKind::Tone:
        case GsKind::Text:
        case GsKind::Dots:
        case GsKind::Block: return {};
        default: break;
    }
    if (size != 1 || value > 0x7F) return {};
    bytes[0] = static_cast<std::uint8_t>(value);
    return bytes;
}

std::vector<int> GsValueChoices(const GsParam& row) {
    std::vector<int> values;
    if (GsValueBytes(row, 0).empty()) return values;
    if ((row.Kind == GsKind::Enum || row.Kind == GsKind::PairEnum) && row.EntryCount > 0) {
        for (int i = 0; i < row.EntryCount; ++i) values.push_back(row.Entries[i].Low);
        return values;
    }
    for (const int v : {static_cast<int>(row.Min), static_cast<int>(row.Default), static_cast<int>(row.Max)}) {
        if (v >= 0 && std::find(values.begin(), values.end(), v) == values.end()) values.push_back(v);
    }
    return values;
}

}  // namespace korvane
