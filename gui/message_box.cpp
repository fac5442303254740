// What Ctrl+C in a message box copies, the same on every backend: the
// layout Windows' own boxes write, a line of dashes before the caption,
// between caption, text and buttons and after the buttons, each button's
// text followed by three blanks, lines ended by CR LF.
#include <string>
#include <vector>

#include "gui/native.h"

namespace gui::native {
namespace {

constexpr char kRule[] = "---------------------------\r\n";

// The text with every line break as CR LF.
std::string WithCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (text[i] == '\n') {
            out += "\r\n";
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
                        const std::vector<std::string>& buttons) {
    std::string out = kRule;
    out += WithCrLf(caption) + "\r\n" + kRule;
    out += WithCrLf(text) + "\r\n" + kRule;
    for (const std::string& button : buttons) out += Drawn(button) + "   ";
    out += "\r\n";
    out += kRule;
    return out;
}

}  // namespace gui::native
