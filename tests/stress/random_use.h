// Random use of the main window with its invariants checked after every
// event, and the shrinking of a failing event list.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "tests/stress/events.h"

namespace korvane::test {

// Applied to every fresh window before the first event (a test may plant a
// fault through it).
using WindowSetup = std::function<void(TForm1&)>;

struct RunStats {
    std::size_t events = 0;
    std::size_t windows = 0;
    std::size_t goOk = 0, goNg = 0, copies = 0, clears = 0, infos = 0, ends = 0;
    std::size_t menus = 0;  // open menus the watch ended (the system menu, Alt+Space)
};

struct RunResult {
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t failedAt = kNone;  // index of the event after which a check failed
    std::string failure;           // "<invariant>: <detail>"
    RunStats stats;
    bool Failed() const { return failedAt != kNone; }
};

// Replays events from a fresh window with an empty clipboard, opening a new
// window whenever END closed the last one; stops at the first failed check.
RunResult Replay(const std::vector<Event>& events, const WindowSetup& setup = {});

struct Shrunk {
    std::vector<Event> events;
    std::string failure;
    std::size_t replays = 0;
};

// Delta debugging: drops chunks of events while the rest, replayed on a
// fresh window, still breaks the same invariant; at most maxReplays replays.
Shrunk Shrink(const std::vector<Event>& failing, const std::string& failure, const WindowSetup& setup,
              std::size_t maxReplays);

// The invariant's name: the failure text before its first ':'.
std::string InvariantOf(const std::string& failure);

// A report that reproduces the failure: seed, event count, the shrunk list
// as scenario steps.
std::string FailureReport(std::uint64_t seed, std::size_t count, const RunResult& run, const Shrunk& shrunk);

}  // namespace korvane::test
