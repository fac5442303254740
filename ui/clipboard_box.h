// What the boxes of Ctrl+Shift+V say about the clipboard itself, in the
// window's language: that it could not be read, why a wrong checksum is
// not mended in place, and that it changed before Yes could write.
#pragma once

#include <string>

#include "gui/clipboard.h"

namespace korvane {

// Whether the clipboard could not be read at all (busy, or its owner did
// not answer): then the check has nothing to check.
bool ClipboardUnread(gui::TClipboardState state);

// The box's text for a clipboard that could not be read: why, then which
// key to press again. afterYes: it was read again to write the mended
// text, and nothing was written.
std::string ClipboardUnreadText(gui::TClipboardState state, bool afterYes);

// Why the mended text is not offered, as the check's box's last paragraphs
// (each after an empty line): the text read cannot be written back whole
// (read.WritesBackWhole() is false).
std::string NoMendReason(const gui::TClipboardText& read);

// After Yes the clipboard no longer held the text that was checked.
inline constexpr char kClipboardChangedText[] =
    "確認のあとでクリップボードの内容が変わったため、何も書き込みませんでした。\r\n"
    "もう一度 Ctrl+Shift+V を押すと、いまの内容を確認します。";

}  // namespace korvane
