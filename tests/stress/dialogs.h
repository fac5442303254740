// What the random run needs of a backend beyond the window driver: which
// other windows the program shows, and a guard that keeps an unexpected
// modal box from stopping the run.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "tests/window/driver.h"

namespace korvane::test {

// Whether Alt+Space opens the window's system menu rather than pressing the
// focused button: the key is the system's on Windows, a plain Space to a Qt
// button (under X11 a window manager takes it before either sees it).
extern const bool kAltSpaceOpensSystemMenu;

// Captions of the program's visible top-level windows other than the main
// window (tooltips do not count).
std::vector<std::string> StrayWindows(WindowDriver& driver);

// Runs action; a modal box that comes up meanwhile is closed at once and its
// caption added to stray. An open menu (the window's system menu, which
// Alt+Space opens on Windows) runs a modal loop of its own too: it is ended
// and counted in menusEnded, or, where that is null, added to stray.
void RunGuarded(const std::function<void()>& action, std::vector<std::string>& stray,
                std::size_t* menusEnded = nullptr);

}  // namespace korvane::test
