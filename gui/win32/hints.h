// The tooltip of a Win32 form (hints.cpp): one tooltip window for all its
// controls, made on the first pointer move, each control's hint asked for
// when it is about to show.
#pragma once

#include "gui/win32/backend.h"

namespace gui::native::win32 {

class ChildWindow;

// Makes the tooltip of form with every control already made under it; null
// when the system refused (reported by LogLastError).
HWND MakeTooltip(HWND form);

// Puts a control of the form under the tooltip, or takes it off.
void AddHintTool(HWND tooltip, HWND form, HWND control);
void RemoveHintTool(HWND tooltip, HWND form, HWND control);

// Answers the tooltip's notices about control: its text while the form
// library allows the hint (an empty tip is not shown), and the tip's place.
LRESULT AnswerHintNotice(NMHDR& notice, const ChildWindow& control);

}  // namespace gui::native::win32
