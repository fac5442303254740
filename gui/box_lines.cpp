// How a box lays its text out in lines, the same on every platform: a line
// of the text that is wider than the box breaks where Japanese allows a
// break (after a phrase's particles, after 、 and 。, at a space that does
// not part a number from its counter or a word from its particle), never
// inside a katakana word or a run of letters and digits; a list line
// ("・…") continues under its text.
#include <string>
#include <string_view>
#include <vector>

#include "gui/native.h"

namespace gui::native {
namespace {

struct Char {
    char32_t c;
    std::string_view bytes;
};

std::vector<Char> Decode(std::string_view s) {
    std::vector<Char> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : b & (0x7F >> n);
        for (std::size_t k = 1; k < n && i + k < s.size(); ++k) c = (c << 6) | (s[i + k] & 0x3F);
        out.push_back({c, s.substr(i, n)});
        i += n;
    }
    return out;
}

bool Hiragana(char32_t c) { return c >= 0x3041 && c <= 0x309F; }
bool Kanji(char32_t c) { return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == 0x3005; }
bool Digit(char32_t c) { return c >= '0' && c <= '9'; }
// Marks a line never starts with.
bool Trailing(char32_t c) {
    return std::u32string_view(U"、。」』)）]？！：:,.・ー～").find(c) != std::u32string_view::npos;
}
// A particle, which may end a phrase alone ("欄に入れて"); another lone kana
// after a kanji is its ending, and the word goes on ("書き込み").
bool Particle(char32_t c) { return std::u32string_view(U"はがをにでともへの").find(c) != std::u32string_view::npos; }
bool Opening(char32_t c) { return c == U'「' || c == U'『' || c == '(' || c == U'（' || c == '['; }

// Whether a line may break before s[i].
bool BreakBefore(const std::vector<Char>& s, std::size_t i) {
    if (i == 0 || i >= s.size() || Trailing(s[i].c) || s[i].c == ' ') return false;
    const char32_t before = s[i - 1].c, c = s[i].c;
    if (before == ' ') {
        if (Hiragana(c)) return false;  // a word and its particle: "GO を"
        // A number and its counter: "3 個".
        return !(Kanji(c) && i >= 2 && Digit(s[i - 2].c));
    }
    if (before == U'、' || before == U'。') return true;
    if (Hiragana(before)) {  // after a phrase's particles or ending
        const bool lone = i < 2 || !Hiragana(s[i - 2].c);
        return !Hiragana(c) && (!lone || Particle(before) || !Kanji(i >= 2 ? s[i - 2].c : 0));
    }
    if (before == U'」' || before == U'』') return Opening(c) || Kanji(c);
    return false;
}

// The pieces between the places where a line may break.
std::vector<std::string_view> Phrases(std::string_view line) {
    const std::vector<Char> s = Decode(line);
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= s.size(); ++i) {
        if (i < s.size() && !BreakBefore(s, i)) continue;
        const std::size_t from = static_cast<std::size_t>(s[start].bytes.data() - line.data());
        const std::size_t to = i < s.size() ? static_cast<std::size_t>(s[i].bytes.data() - line.data()) : line.size();
        out.push_back(line.substr(from, to - from));
        start = i;
    }
    return out;
}

std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// One line of the text in lines no wider than width; a piece wider than
// that alone stands on a line of its own.
void LayLine(std::string_view line, int width, const TextWidth& measure, std::vector<std::string>& out) {
    const std::string indent = line.substr(0, 3) == "・" ? "\u3000" : "";  // as wide as the bullet
    std::string current;
    for (std::string_view phrase : Phrases(line)) {
        const std::string tried = current + std::string(phrase);
        if (!current.empty() && current != indent && measure(std::string(TrimRight(tried))) > width) {
            out.emplace_back(TrimRight(current));
            current = indent + std::string(phrase);
        } else {
            current = tried;
        }
    }
    out.emplace_back(TrimRight(current));
}

}  // namespace

std::string BoxLines(const std::string& text, int width, const TextWidth& measure, const std::string& lineBreak) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find("\r\n", start);
        const std::string_view line = std::string_view(text).substr(start, end - start);
        if (measure(std::string(line)) <= width) {
            lines.emplace_back(line);
        } else {
            LayLine(line, width, measure, lines);
        }
        if (end == std::string::npos) break;
        start = end + 2;
    }
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? lineBreak : "") + lines[i];
    return out;
}

}  // namespace gui::native
