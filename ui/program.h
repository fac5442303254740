// What Korvane tells the form library of itself: the name its windows go
// by, the Yes and No buttons of its boxes, in Japanese like the window's
// texts, and that language.
#pragma once

#include "gui/forms.h"

namespace korvane {

inline gui::TProgram Program() { return {"Korvane", "はい(&Y)", "いいえ(&N)", "ja"}; }

}  // namespace korvane
