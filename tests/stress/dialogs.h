// What the random run needs of a backend beyond the window driver: which
// other windows the program shows, and a guard that keeps an unexpected
// modal box from stopping the run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/window/driver.h"

namespace korvane::test {

// Captions of the program's visible top-level windows other than the main
// window (tooltips do not count).
std::vector<std::string> StrayWindows(WindowDriver& driver);

// Runs action; a modal box that comes up meanwhile is closed at once and its
// caption added to stray.
void RunGuarded(const std::function<void()>& action, std::vector<std::string>& stray);

}  // namespace korvane::test
