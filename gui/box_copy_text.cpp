// What Ctrl+C in a message box copies, the same on every backend: the
// layout Windows' own boxes write, a line of dashes before the caption,
// between caption, text and buttons and after the buttons, each button's
// text followed by three blanks, lines ended by the platform's line break.
#include <string>
#include <vector>

#include "gui/native.h"

namespace gui::native {
namespace {

constexpr char kRule[] = "---------------------------";

// The text with every line break (CR LF, CR or LF) as lineBreak.
std::string WithBreaks(const std::string& text, const std::string& lineBreak) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += lineBreak;
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (text[i] == '\n') {
            out += lineBreak;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A button's text as drawn: "&&" stands for "&", a lone "&" marks the
// accelerator and is not shown.
std::string Drawn(const std::string& label) {
    std::string out;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] != '&') {
            out += label[i];
        } else if (i + 1 < label.size() && label[i + 1] == '&') {
            out += '&';
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string BoxCopyText(const std::string& caption, const std::string& text,
                        const std::vector<std::string>& buttons, const std::string& lineBreak) {
    const std::string rule = kRule + lineBreak;
    std::string out = rule;
    out += WithBreaks(caption, lineBreak) + lineBreak + rule;
    out += WithBreaks(text, lineBreak) + lineBreak + rule;
    for (const std::string& button : buttons) out += Drawn(button) + "   ";
    out += lineBreak + rule;
    return out;
}

}  // namespace gui::native
