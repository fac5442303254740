#include "tests/stress/events.h"

#include <cstdio>
#include <iterator>
#include <string_view>

namespace korvane::test {
namespace {

// Characters a paste or a typed key may carry, as UTF-8. Chosen to hit
// every rule of a byte field: hex digits, small letters that must become
// capitals, characters that have no capital or turn into two, wide forms,
// controls, NUL and bidi marks, and one character outside the BMP.
using namespace std::string_view_literals;

const std::string_view kPool[] = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F",
    "a", "b", "c", "d", "e", "f", "g", "q", "x", "z", "G", "Z",
    " ", "\t", "\n", "\r", "\0"sv, "-", "+", "#", "\"", "\\",
    "é", "ß", "ÿ", "µ", "α", "ж", "Ω",              // Latin-1, Greek, Cyrillic
    "１", "Ａ", "ａ", "ｆ", "あ", "ア", "ｱ", "漢", "〇",  // full-width, kana, kanji
    "\u200F", "\u202E", "\u200B", "\uFEFF", "\u0301",  // RTL mark, override, ZWSP, BOM, accent
    "\U0001F600", "\U0001D400",                    // emoji, mathematical capital A
};

// Only characters inside the BMP are typed as keys: a key event carries
// one UTF-16 unit.
constexpr std::size_t kTypedPool = std::size(kPool) - 2;

const char* const kClickable[] = {
    "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8",
    "StaticText1", "StaticText2", "StaticText3", "Button1", "Button3", "Button4", "Button5",
};

// Each random draw is a statement of its own, or one operand of ?: or of
// a braced list, which run in order: never two draws in one argument list,
// whose order a compiler may choose, so that a seed means the same run
// whichever compiler built the test.
struct Weighted {
    unsigned weight;
    void (*make)(Random&, Event&);
};

void SetKey(Event& e, Key key, Mods mods = {}) {
    e.kind = Event::Kind::Key;
    e.key = key;
    e.mods = mods;
}

Mods RandomMods(Random& r) {
    const std::uint32_t m = r.Below(16);
    return {m == 1 || m == 4, m == 2 || m == 4, m == 3};
}

const Weighted kMix[] = {
    {24, [](Random& r, Event& e) {
         // A valid byte, so that GO often has something to compute.
         e.kind = Event::Kind::Type;
         e.text = {"01234567"[r.Below(8)], "0123456789ABCDEF"[r.Below(16)]};
     }},
    {6, [](Random& r, Event& e) {
         e.kind = Event::Kind::Type;
         e.text = "0123456789ABCDEF"[r.Below(16)];
     }},
    {4, [](Random& r, Event& e) {
         e.kind = Event::Kind::Type;
         e.text = "abcdefghijklmnopqrstuvwxyzGHIJKLMNOPQRSTUVWXYZ"[r.Below(46)];
     }},
    {3, [](Random& r, Event& e) {
         e.kind = Event::Kind::Type;
         e.text = std::string(kPool[r.Below(kTypedPool)]);
     }},
    {14, [](Random&, Event& e) { SetKey(e, Key::Return); }},
    {1, [](Random& r, Event& e) {
         const Mods mods = RandomMods(r);
         SetKey(e, r.Below(2) ? Key::Return : Key::Enter, mods);
     }},
    {6, [](Random&, Event& e) { SetKey(e, Key::Tab); }},
    {4, [](Random&, Event& e) { SetKey(e, Key::Tab, {true, false, false}); }},
    {1, [](Random& r, Event& e) { SetKey(e, Key::Tab, RandomMods(r)); }},
    {5, [](Random& r, Event& e) {
         const Key arrows[] = {Key::Left, Key::Right, Key::Up, Key::Down};
         const Mods mods = r.Below(8) == 0 ? RandomMods(r) : Mods{};
         SetKey(e, arrows[r.Below(4)], mods);
     }},
    {3, [](Random& r, Event& e) { SetKey(e, Key::Space, r.Below(8) == 0 ? RandomMods(r) : Mods{}); }},
    {2, [](Random& r, Event& e) { SetKey(e, Key::Escape, r.Below(4) == 0 ? RandomMods(r) : Mods{}); }},
    {5, [](Random&, Event& e) { SetKey(e, Key::Backspace); }},
    {3, [](Random&, Event& e) { SetKey(e, Key::Delete); }},
    {5, [](Random& r, Event& e) {
         e.kind = Event::Kind::Paste;
         e.text = RandomText(r, r.Below(20) == 0 ? 300 : 6);
     }},
    {1, [](Random&, Event& e) { e.kind = Event::Kind::Repaste; }},
    {10, [](Random& r, Event& e) {
         e.kind = Event::Kind::Click;
         e.text = kClickable[r.Below(static_cast<std::uint32_t>(std::size(kClickable)))];
     }},
    {6, [](Random& r, Event& e) {
         e.kind = Event::Kind::Click;
         e.text = r.Below(3) == 0 ? "Button5" : r.Below(2) ? "Button1" : "Button4";
     }},
    {1, [](Random& r, Event& e) {
         // Rare: Info, and END, which ends this window.
         e.kind = Event::Kind::Click;
         e.text = r.Below(6) == 0 ? "Button2" : "Button3";
     }},
};

// Orderly use, in stretches between the chaos: bytes and Enter, GO, Copy,
// so that the run often reaches a checksum and a copy.
const Weighted kTidy[] = {
    {40, kMix[0].make},
    {40, [](Random&, Event& e) { SetKey(e, Key::Return); }},
    {8, [](Random&, Event& e) {
         e.kind = Event::Kind::Click;
         e.text = "Button1";
     }},
    {16, [](Random&, Event& e) {
         e.kind = Event::Kind::Click;
         e.text = "Button5";
     }},
    {2, [](Random&, Event& e) {
         e.kind = Event::Kind::Click;
         e.text = "Button4";
     }},
    {4, [](Random&, Event& e) { SetKey(e, Key::Tab, {true, false, false}); }},
    {3, [](Random&, Event& e) { SetKey(e, Key::Backspace); }},
    {1, [](Random&, Event& e) { e.kind = Event::Kind::Repaste; }},
};

template <std::size_t N>
void Pick(const Weighted (&mix)[N], Random& random, Event& e) {
    unsigned total = 0;
    for (const Weighted& w : mix) total += w.weight;
    unsigned roll = random.Below(total);
    for (const Weighted& w : mix) {
        if (roll < w.weight) return w.make(random, e);
        roll -= w.weight;
    }
}

std::string Escaped(const std::string& s) {
    std::string out;
    for (const unsigned char c : s) {
        switch (c) {
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            default:
                if (c < 0x20) {
                    char hex[8];
                    std::snprintf(hex, sizeof hex, "\\x%02X", c);
                    out += hex;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}

const char* KeyName(Key key) {
    switch (key) {
        case Key::Return: return "Return";
        case Key::Enter: return "Enter";
        case Key::Tab: return "Tab";
        case Key::Escape: return "Escape";
        case Key::Space: return "Space";
        case Key::Left: return "Left";
        case Key::Right: return "Right";
        case Key::Up: return "Up";
        case Key::Down: return "Down";
        case Key::Backspace: return "Backspace";
        case Key::Delete: return "Delete";
        case Key::V: return "V";
        case Key::C: return "C";
        case Key::M: return "M";
        case Key::N: return "N";
        case Key::F1: return "F1";
        case Key::D1: return "1";
        case Key::D2: return "2";
        case Key::D3: return "3";
        case Key::D4: return "4";
        case Key::D5: return "5";
        case Key::D6: return "6";
        case Key::Alt: return "Alt";
        case Key::Kp1: return "Kp1";
        case Key::Kp3: return "Kp3";
        case Key::KpEnd: return "KpEnd";
        case Key::KpPageDown: return "KpPageDown";
    }
    return "?";
}

}  // namespace

std::uint64_t Random::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::string RandomText(Random& random, std::size_t maxLength) {
    const std::size_t length = random.Below(static_cast<std::uint32_t>(maxLength + 1));
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint32_t pick = random.Below(static_cast<std::uint32_t>(std::size(kPool)));
        text += kPool[pick];
    }
    return text;
}

std::vector<Event> GenerateEvents(std::uint64_t seed, std::size_t count) {
    Random random(seed);
    std::vector<Event> events(count);
    std::size_t stretch = 0;
    bool tidy = false;
    bool copyNext = false;
    for (Event& e : events) {
        if (stretch == 0) {
            stretch = 5 + random.Below(40);
            tidy = random.Below(5) < 2;
        }
        --stretch;
        if (tidy && copyNext) {
            e.kind = Event::Kind::Click;
            e.text = "Button5";
            copyNext = false;
            continue;
        }
        tidy ? Pick(kTidy, random, e) : Pick(kMix, random, e);
        // A copy often follows what may have been a GO.
        if (e.kind == Event::Kind::Click && e.text == "Button1") copyNext = random.Below(3) != 0;
        if (e.kind == Event::Kind::Key && e.key == Key::Return) copyNext = random.Below(8) == 0;
    }
    return events;
}

std::string Describe(const Event& e) {
    switch (e.kind) {
        case Event::Kind::Type: return "type \"" + Escaped(e.text) + "\"";
        case Event::Kind::Paste: return "paste \"" + Escaped(e.text) + "\"";
        case Event::Kind::Repaste: return "key V ctrl";
        case Event::Kind::Click: return "click " + e.text;
        case Event::Kind::Key: break;
    }
    std::string step = std::string("key ") + KeyName(e.key);
    if (e.mods.shift) step += " shift";
    if (e.mods.ctrl) step += " ctrl";
    if (e.mods.alt) step += " alt";
    return step;
}

}  // namespace korvane::test
