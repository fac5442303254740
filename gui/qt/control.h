// The Qt control wrappers: one file each (edit.cpp, button.cpp,
// label.cpp), made by the Qt form.
#pragma once

#include <QWidget>
#include <memory>

#include "gui/native.h"

namespace gui::native::qt {

std::unique_ptr<Edit> MakeEdit(TEdit& owner, QWidget* parent);
std::unique_ptr<Control> MakeButton(TButton& owner, QWidget* parent);
std::unique_ptr<Control> MakeStaticText(TStaticText& owner, QWidget* parent);

}  // namespace gui::native::qt
