#include "ui/clipboard_box.h"

#include "ui/text.h"

namespace korvane {

bool ClipboardUnread(gui::TClipboardState state) {
    return state == gui::TClipboardState::Busy || state == gui::TClipboardState::NoAnswer;
}

std::string ClipboardUnreadText(gui::TClipboardState state, bool afterYes) {
    std::string text = state == gui::TClipboardState::Busy
                           ? "ほかのプログラムがクリップボードを使っているため、クリップボードを読めませんでした。"
                           : "クリップボードのテキストを持っているプログラムが応答しないため、"
                             "クリップボードを読めませんでした。";
    if (afterYes) text += std::string(kBreak) + "修正したテキストは書き込んでいません。";
    return text + kBreak + "もう一度 Ctrl+Shift+V を押してください。";
}

std::string NoMendReason(const gui::TClipboardText& read) {
    std::string text;
    if (read.CutAtNul) {
        text += std::string(kBreak) + kBreak +
                "クリップボードのテキストは途中に NUL 文字があり、その前までしか読んでいません。"
                "書き戻すとその後ろが消えるため、修正したテキストは入れません。";
    }
    if (read.Inexact) {
        text += std::string(kBreak) + kBreak +
                "クリップボードのテキストに文字として正しくないところがあり、"
                "そのままの形では書き戻せないため、修正したテキストは入れません。";
    }
    return text;
}

}  // namespace korvane
