// The program's icon: black lettering with a white outline on a transparent
// ground, 32 x 32. '#' is a black pixel, 'o' a white one. tools/make-icons.py
// writes these rows, the PNG sizes and the Windows .ico from the drawing
// app/resources/korvane.svg.
#pragma once

#include "gui/types.h"

inline constexpr const char* kKorvaneIconRows[gui::TIcon::Size] = {
    "                                ",
    "                                ",
    "     oooooooo      oooooooooo   ",
    "     o######o      o########o   ",
    "   ooo######ooo  ooo########o   ",
    "   o##oooooo##o  o##ooooooooo   ",
    "   o##o    o##o  o##o           ",
    "   o##o    oooo  o##o           ",
    "   o##ooooooooo  o##ooooooo     ",
    "   o##oo######o  ooo######o     ",
    "   o##oo######o    o######ooo   ",
    "   o##oooooo##o    ooooooo##o   ",
    "   o##o    o##o          o##o   ",
    "   o##o    o##o          o##o   ",
    "   o##oooooo##o  ooooooooo##o   ",
    "   ooo########o  o########ooo   ",
    "     o########o  o########o     ",
    "     oooooooooo  oooooooooo     ",
    "   oooooooooooooooooooooooooo   ",
    "   o########################o   ",
    "   oooooooooooooooooooooooooo   ",
    "     oo####oo#o o#oo#ooo#o      ",
    "     o#oooooo#o o#oo##o##o      ",
    "     o#oooo o#o o#oo#o#o#o      ",
    "     oo###ooo#o o#oo#o#o#o      ",
    "      oooo#oo#o o#oo#ooo#o      ",
    "     ooooo#oo#ooo#oo#o o#o      ",
    "     o####oooo###ooo#o o#o      ",
    "     oooooo  ooooo ooo ooo      ",
    "                                ",
    "                                ",
    "                                ",
};

// These rows and the other sizes of app/resources/icons/sizes.txt
// (ui/icon_images.cpp.in).
extern const gui::TIcon kKorvaneIcon;
