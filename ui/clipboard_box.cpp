#include "ui/clipboard_box.h"

namespace korvane {

bool ClipboardUnread(gui::TClipboardState state) {
    return state == gui::TClipboardState::Busy || state == gui::TClipboardState::NoAnswer;
}

std::string ClipboardUnreadText(gui::TClipboardState state, bool afterYes) {
    std::string text = state == gui::TClipboardState::Busy
                           ? "ほかのプログラムがクリップボードを使っているため、クリップボードを読めませんでした。"
                           : "クリップボードのテキストを持っているプログラムが応答しないため、"
                             "クリップボードを読めませんでした。";
    if (afterYes) text += "\r\n修正したテキストは書き込んでいません。";
    return text + "\r\nもう一度 Ctrl+Shift+V を押してください。";
}

std::string WithoutMendQuestion(const std::string& boxText, const gui::TClipboardText& read) {
    const std::size_t question = boxText.rfind("\r\n\r\n");
    std::string text = boxText.substr(0, question);
    if (read.CutAtNul) {
        text += "\r\n\r\nクリップボードのテキストは途中に NUL 文字があり、その前までしか読んでいません。"
                "書き戻すとその後ろが消えるため、修正したテキストは入れません。";
    }
    if (read.Inexact) {
        text += "\r\n\r\nクリップボードのテキストに文字として正しくないところがあり、"
                "そのままの形では書き戻せないため、修正したテキストは入れません。";
    }
    return text;
}

}  // namespace korvane
