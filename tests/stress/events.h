// Random user input for the main window: a seeded, reproducible stream of
// events that any window driver can replay.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/window/driver.h"

namespace korvane::test {

struct Event {
    enum class Kind {
        Key,      // key with mods, to the focused control
        Type,     // text typed as character keys
        Paste,    // the clipboard is given text, then Ctrl+V
        Repaste,  // Ctrl+V with whatever the clipboard holds
        Click,    // a left click on the named control
    };
    Kind kind = Kind::Key;
    Key key = Key::Return;
    Mods mods;
    std::string text;  // Type and Paste: UTF-8; Click: the control's name
};

// A small, portable generator (splitmix64): the same seed gives the same
// stream on every compiler and platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // 0 <= result < n.
    std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(Next() % n); }

private:
    std::uint64_t state_;
};

std::vector<Event> GenerateEvents(std::uint64_t seed, std::size_t count);

// Random text for a paste: hex digits, letters of both cases, full-width
// and Japanese characters, control characters, NUL, bidi marks, emoji.
std::string RandomText(Random& random, std::size_t maxLength);

// The event as a step of the window scenario language, so that a shrunk
// failure can be pasted into a scenario.
std::string Describe(const Event& event);

}  // namespace korvane::test
