// Interpreter of the scenario scripts.
#include <algorithm>
#include <cstddef>
#include <map>
#include <sstream>

#include "core/message_check.h"
#include "tests/window/driver.h"
#include "tests/window/scenarios.h"
#include "gui/menu.h"
#include "ui/copy_as_menu.h"
#include "ui/info.h"
#include "ui/message_check_box.h"
#include "ui/parameter_box.h"

namespace korvane::test {
namespace {

// Splits a step into words; a quoted word may hold spaces and escapes.
std::vector<std::string> SplitWords(const std::string& step) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < step.size()) {
        if (step[i] == ' ') { ++i; continue; }
        std::string word;
        if (step[i] == '"') {
            for (++i; i < step.size() && step[i] != '"'; ++i) {
                if (step[i] == '\\' && i + 1 < step.size()) {
                    const char e = step[++i];
                    word += e == 't' ? '\t' : e == 'n' ? '\n' : e == 'r' ? '\r' : e;
                } else {
                    word += step[i];
                }
            }
            ++i;
        } else {
            while (i < step.size() && step[i] != ' ') word += step[i++];
        }
        words.push_back(word);
    }
    return words;
}

std::vector<std::string> Steps(const std::string& script) {
    std::vector<std::string> steps;
    std::string current;
    bool quoted = false;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char c = script[i];
        if (c == '\\' && quoted && i + 1 < script.size()) {
            current += c;
            current += script[++i];
            continue;
        }
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == ';' || c == '\n')) {
            if (current.find_first_not_of(' ') != std::string::npos) steps.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (current.find_first_not_of(' ') != std::string::npos) steps.push_back(current);
    return steps;
}

Key KeyNamed(const std::string& name, bool& ok) {
    static const std::map<std::string, Key> keys = {
        {"Return", Key::Return}, {"Enter", Key::Enter}, {"Tab", Key::Tab},     {"Escape", Key::Escape},
        {"Space", Key::Space},   {"Left", Key::Left},   {"Right", Key::Right}, {"Up", Key::Up},
        {"Down", Key::Down},     {"Backspace", Key::Backspace}, {"Delete", Key::Delete}, {"V", Key::V},
        {"C", Key::C},           {"M", Key::M},         {"N", Key::N},         {"F1", Key::F1},
        {"1", Key::D1},          {"2", Key::D2},        {"3", Key::D3},        {"4", Key::D4},
        {"5", Key::D5},          {"6", Key::D6},        {"7", Key::D7},        {"8", Key::D8},
        {"9", Key::D9},          {"F", Key::F},         {"F4", Key::F4},       {"PageUp", Key::PageUp},
        {"PageDown", Key::PageDown}, {"Alt", Key::Alt}, {"Kp1", Key::Kp1},     {"Kp3", Key::Kp3},
        {"KpEnd", Key::KpEnd},   {"KpPageDown", Key::KpPageDown}};
    const auto it = keys.find(name);
    ok = it != keys.end();
    return ok ? it->second : Key::Return;
}

// The modifiers a key's name holds: NAME+shift+ctrl+alt.
Mods HeldIn(const std::string& name) {
    const auto held = [&](const char* mod) { return name.find(std::string("+") + mod) != std::string::npos; };
    return {held("shift"), held("ctrl"), held("alt")};
}

// CR LF line breaks as LF, the form the drivers read a box's text in.
std::string WithLineFeeds(std::string s) {
    for (std::size_t at = s.find("\r\n"); at != std::string::npos; at = s.find("\r\n", at)) s.erase(at, 1);
    return s;
}

using Words = std::vector<std::string>;

class Interpreter {
public:
    explicit Interpreter(WindowDriver& driver) : d_(driver) {}

    std::string Run(const std::string& script) {
        int n = 0;
        for (const std::string& step : Steps(script)) {
            ++n;
            error_.clear();
            Step(SplitWords(step));
            if (!error_.empty()) failures_ << "step " << n << " `" << step << "`: " << error_ << "\n";
        }
        return failures_.str();
    }

private:
    using Handler = void (Interpreter::*)(const Words&);

    // Every step by its first word. A step's words are w[0] (its name),
    // w[1], ...; a missing word reads as "".
    static const std::map<std::string, Handler>& Handlers() {
        static const std::map<std::string, Handler> handlers = {
            {"type", &Interpreter::Type},           {"key", &Interpreter::KeyStep},
            {"walk", &Interpreter::Walk},           {"click", &Interpreter::ClickStep},
            {"dblclick", &Interpreter::DoubleClickStep},
            {"paste", &Interpreter::Paste},         {"focus", &Interpreter::FocusStep},
            {"text", &Interpreter::TextStep},       {"selected", &Interpreter::Selected},
            {"enabled", &Interpreter::EnabledStep}, {"disabled", &Interpreter::EnabledStep},
            {"clipboard", &Interpreter::Clipboard}, {"hint", &Interpreter::Hint},
            {"infobox", &Interpreter::InfoBox},     {"closed", &Interpreter::Closed},
            {"checkbox", &Interpreter::MessageCheckBox}, {"nobox", &Interpreter::MessageCheckBox},
            {"setclip", &Interpreter::SetClip},         {"parambox", &Interpreter::ParameterBox},
            {"rclick", &Interpreter::RightClickStep},   {"menu", &Interpreter::Menu},
            {"nomenu", &Interpreter::Menu},             {"menulines", &Interpreter::MenuLines},
            {"dialog", &Interpreter::Dialog},
        };
        return handlers;
    }

    void Step(const Words& w) {
        const auto it = Handlers().find(w.at(0));
        if (it == Handlers().end()) return Fail("unknown step " + w[0]);
        (this->*it->second)(w);
    }

    static std::string Arg(const Words& w, std::size_t i) { return i < w.size() ? w[i] : ""; }

    void Fail(const std::string& what) {
        if (error_.empty()) error_ = what;
    }

    // The box the steps run in, else the window.
    gui::TForm& Form() { return box_ ? *box_ : static_cast<gui::TForm&>(d_.Form()); }

    gui::TControl* Control(const std::string& name) {
        gui::TControl* c = Form().FindControl(name);
        if (!c) Fail("no control " + name);
        return c;
    }

    std::string FocusName() {
        const gui::TControl* c = Form().ActiveControl();
        return c ? c->Name() : "(none)";
    }

    void ExpectEqual(const std::string& what, const std::string& actual, const std::string& expected) {
        if (actual != expected) Fail(what + " is \"" + actual + "\", expected \"" + expected + "\"");
    }
    // A box shows its text laid out in lines (gui/box_lines.cpp): a break
    // it adds stands where the text has a space or none, and a list line
    // continues after an ideographic space. The words are the text's.
    void ExpectBoxText(const std::string& shown, const std::string& text) {
        if (!LaidOutFrom(shown, text)) ExpectEqual("box text", shown, text);
    }

    // Input steps.
    void Type(const Words& w) { d_.TypeText(Arg(w, 1)); }

    void KeyStep(const Words& w) {
        bool ok = false;
        const Key key = KeyNamed(Arg(w, 1), ok);
        if (!ok) return Fail("unknown key " + Arg(w, 1));
        Mods mods;
        for (std::size_t i = 2; i < w.size(); ++i) {
            if (w[i] == "shift") mods.shift = true;
            else if (w[i] == "ctrl") mods.ctrl = true;
            else if (w[i] == "alt") mods.alt = true;
            else return Fail("unknown modifier " + w[i]);
        }
        d_.PressKey(key, mods);
    }

    // checkbox "TEXT" [copy] [yes|no] [then "TEXT2"] STEP: STEP opens the
    // box of the message check, which shows TEXT and is closed with OK, or
    // answered Yes (Enter) or No (Tab, then Enter), after Ctrl+C in it with
    // copy. With then, one more box of that caption follows, showing TEXT2
    // (closed with OK); without, none. nobox STEP: STEP opens no box.
    void MessageCheckBox(const Words& w) {
        const bool expected = w[0] == "checkbox";
        std::size_t at = expected ? 2 : 1;
        BoxAnswer answer;
        answer.copy = expected && Arg(w, at) == "copy";
        if (answer.copy) ++at;
        if (expected && (Arg(w, at) == "yes" || Arg(w, at) == "no")) {
            if (w[at] == "no") answer.keys.push_back({Key::Tab, {}});
            answer.keys.push_back({Key::Return, {}});
            ++at;
        }
        std::vector<std::string> later;
        if (expected && Arg(w, at) == "then") {
            later.push_back(Arg(w, at + 1));
            at += 2;
        }
        const Words inner(w.begin() + static_cast<std::ptrdiff_t>(std::min(at, w.size())), w.end());
        if (inner.empty()) return Fail("no step after " + w[0]);
        const std::string checked = d_.ClipboardText();
        const ModalBox box = d_.AnswerModalOpenedBy([&] { Step(inner); }, answer);
        if (!expected) {
            if (box.found) Fail("a box came up: " + box.caption + ": " + box.text);
            return;
        }
        if (!box.found) return Fail("no message box came up");
        ExpectEqual("box caption", box.caption, "メッセージの確認");
        // "*": the text the check's box function gives for the clipboard's
        // text as the step began; the wording itself is the text table's to
        // check.
        const std::string text = w.at(1) == "*" ? WithLineFeeds(MessageCheckText(CheckExclusiveText(checked))) : w.at(1);
        ExpectBoxText(WithLineFeeds(box.text), text);
        ExpectEqual("box buttons", std::to_string(box.buttons.size()), answer.keys.empty() ? "1" : "2");
        ExpectLater(box.later, later);
    }

    void ExpectLater(const std::vector<LaterBox>& seen, const std::vector<std::string>& expected) {
        std::vector<std::string> texts;
        for (const LaterBox& b : seen) {
            ExpectEqual("later box caption", b.caption, "メッセージの確認");
            texts.push_back(WithLineFeeds(b.text));
        }
        if (texts.size() == expected.size()) {
            for (std::size_t i = 0; i < texts.size(); ++i) ExpectBoxText(texts[i], expected[i]);
        } else {
            std::string shown;
            for (const std::string& t : texts) shown += " \"" + t + "\"";
            Fail("boxes after the first:" + (shown.empty() ? std::string(" none") : shown));
        }
    }

    // parambox "TEXT" STEP: STEP opens the F1 box, which shows TEXT and is
    // closed with OK.
    void ParameterBox(const Words& w) {
        if (w.size() < 3) return Fail("parambox needs a text and the step that opens the box");
        const Words inner(w.begin() + 2, w.end());
        const korvane::MessageFields fields = Fields();
        const ModalBox box = d_.CloseModalOpenedBy([&] { Step(inner); });
        if (!box.found) return Fail("no message box came up");
        ExpectEqual("box caption", box.caption, "パラメーター");
        // "*": what the box's text function gives for the fields as the
        // step began; the wording is the text table's to check.
        const ByteFields bytes{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6]};
        ExpectBoxText(WithLineFeeds(box.text), w[1] == "*" ? WithLineFeeds(ParameterText(bytes)) : w[1]);
        if (!box.informationIcon) Fail("box has no information icon");
    }

    void SetClip(const Words& w) {
        clip_ = Arg(w, 1);
        d_.SetClipboardText(clip_);
    }

    void RightClickStep(const Words& w) {
        if (auto* c = Control(Arg(w, 1))) d_.RightClick(*c);
    }

    // menu KEYS STEP: STEP opens a popup menu, in which the keys (names
    // joined by ",", each with any +shift, +ctrl, +alt held) are pressed.
    // nomenu STEP: STEP opens no menu.
    void Menu(const Words& w) {
        const bool expected = w[0] == "menu";
        std::vector<KeyPress> keys;
        if (expected) {
            const std::string names = Arg(w, 1);
            for (std::size_t at = 0; at < names.size();) {
                const std::size_t comma = std::min(names.find(',', at), names.size());
                bool ok = false;
                const std::string name = names.substr(at, comma - at);
                keys.push_back({KeyNamed(name.substr(0, name.find('+')), ok), HeldIn(name)});
                if (!ok) return Fail("unknown key in " + names);
                at = comma + 1;
            }
        }
        const Words inner(w.begin() + (expected ? 2 : 1), w.end());
        if (inner.empty()) return Fail("no step after " + w[0]);
        menuFields_ = Fields();
        menuCopyable_ = Control("Button5") && Control("Button5")->Enabled();
        menu_ = d_.AnswerMenuOpenedBy([&] { Step(inner); }, keys);
        if (expected && !menu_.found) Fail("no menu came up");
        if (!expected && menu_.found) Fail("a menu came up");
    }

    // dialog "STEPS" STEP: STEP shows a box of the program's own; STEPS
    // (a script) run in it, the controls named as the box names them, and
    // must close it.
    void Dialog(const Words& w) {
        if (w.size() < 3) return Fail("dialog needs the steps in the box and the step that opens it");
        const Words inner(w.begin() + 2, w.end());
        std::string failures;
        const bool found = d_.AnswerFormOpenedBy([&] { Step(inner); }, [&](gui::TForm& box) {
            box_ = &box;
            for (const std::string& step : Steps(w[1])) {
                error_.clear();
                Step(SplitWords(step));
                if (!error_.empty()) failures += " [in the box: `" + step + "`: " + error_ + "]";
            }
            if (box.Visible()) failures += " [the box is still open]";
            box_ = nullptr;
        });
        error_.clear();
        if (!found) return Fail("no box came up");
        if (!failures.empty()) Fail(failures);
    }

    // menulines "TEXT": the last menu's lines, joined by "\n".
    void MenuLines(const Words& w) {
        std::string shown;
        for (const std::string& line : menu_.lines) shown += (shown.empty() ? "" : "\n") + line;
        ExpectEqual("menu", shown, Arg(w, 1) == "*" ? ExpectedMenuLines() : Arg(w, 1));
    }

    // "*": the lines the menu's text functions give for the window as the
    // menu opened (an unavailable line marked "~ "); the wording is the
    // text table's to check.
    std::string ExpectedMenuLines() const {
        std::string lines;
        const auto add = [&lines](bool on, const std::string& caption) {
            if (!lines.empty()) lines += '\n';
            if (!on) lines += "~ ";
            lines += caption;
        };
        const std::string note = CopyAsNote(menuCopyable_, menuFields_[7]);
        if (!note.empty()) add(false, note);
        const std::vector<gui::TMenuItem> items = CopyAsItems(menuFields_, menuCopyable_);
        for (std::size_t i = 0; i < items.size(); ++i) {
            add(items[i].Enabled, gui::MenuItemCaption(static_cast<int>(i) + 1, items[i].Caption));
        }
        return lines;
    }

    // Edit1-Edit8 as they stand.
    korvane::MessageFields Fields() {
        korvane::MessageFields f;
        for (std::size_t i = 0; i < f.size(); ++i) {
            if (auto* c = Control("Edit" + std::to_string(i + 1))) f[i] = c->Text();
        }
        return f;
    }

    void Walk(const Words& w) {
        const std::string keys = Arg(w, 1);
        bool ok = false;
        const Key key = KeyNamed(keys.substr(0, keys.find('+')), ok);
        const Mods mods = HeldIn(keys);
        if (!ok) return Fail("unknown key " + keys);
        for (std::size_t i = 2; i < w.size() && error_.empty(); ++i) {
            d_.PressKey(key, mods);
            ExpectEqual("focus after " + keys + " #" + std::to_string(i - 1), FocusName(), w[i]);
        }
    }

    void ClickStep(const Words& w) {
        if (auto* c = Control(Arg(w, 1))) d_.Click(*c);
    }

    // dblclick LIST ROW: a double-click on line ROW (from 0) of a list.
    void DoubleClickStep(const Words& w) {
        if (auto* c = Control(Arg(w, 1))) d_.DoubleClickRow(*c, std::atoi(Arg(w, 2).c_str()));
    }

    void Paste(const Words& w) { PasteText(d_, Arg(w, 1)); }

    // Expectations.
    void FocusStep(const Words& w) { ExpectEqual("focus", FocusName(), Arg(w, 1)); }

    void TextStep(const Words& w) {
        if (auto* c = Control(Arg(w, 1))) ExpectEqual(w[1] + " text", c->Text(), Arg(w, 2));
    }

    void Selected(const Words& w) {
        gui::TControl* c = Control(Arg(w, 1));
        if (!c) return;
        if (c->Kind() != gui::TControlKind::Edit) return Fail(w[1] + " is not a field");
        ExpectEqual(w[1] + " selection", static_cast<gui::TEdit*>(c)->SelText(), Arg(w, 2));
    }

    void EnabledStep(const Words& w) {
        const bool wanted = w[0] == "enabled";
        if (auto* c = Control(Arg(w, 1)); c && c->Enabled() != wanted) Fail(w[1] + " is not " + w[0]);
    }

    void Clipboard(const Words& w) { ExpectEqual("clipboard", d_.ClipboardText(), Arg(w, 1)); }

    void Hint(const Words& w) {
        if (auto* c = Control(Arg(w, 1))) ExpectEqual(w[1] + " hint", d_.HintShownFor(*c), Arg(w, 2));
    }

    void InfoBox(const Words& w) {
        if (w.size() < 2) return Fail("infobox needs the step that opens the box");
        const Words inner(w.begin() + 1, w.end());
        const ModalBox box = d_.CloseModalOpenedBy([&] { Step(inner); });
        if (!box.found) return Fail("no message box came up");
        ExpectEqual("box caption", box.caption, "バージョン情報");
        ExpectBoxText(WithLineFeeds(box.text), WithLineFeeds(ExpectedInfoText()));
        if (!box.informationIcon) Fail("box has no information icon");
    }

    void Closed(const Words&) {
        if (d_.WindowOpen()) Fail("window is still open");
    }

    WindowDriver& d_;
    gui::TForm* box_ = nullptr;  // the box a dialog step runs in
    std::string clip_;  // what setclip put on the clipboard last
    MenuSeen menu_;
    korvane::MessageFields menuFields_;  // the fields and Copy's state as the last menu opened
    bool menuCopyable_ = false;
    std::string error_;
    std::ostringstream failures_;
};

}  // namespace

std::string RunScenario(WindowDriver& driver, const std::string& script) {
    return Interpreter(driver).Run(script);
}

bool LaidOutFrom(const std::string& shownText, const std::string& givenText) {
    const std::string shown = WithLineFeeds(shownText), text = WithLineFeeds(givenText);
    std::size_t i = 0, j = 0;
    while (i < shown.size() && j < text.size()) {
        if (shown[i] == text[j]) {
            ++i, ++j;
        } else if (shown[i] == '\n') {
            i += shown.compare(i + 1, 3, "\u3000") == 0 ? 4 : 1;
            j += text[j] == ' ';
        } else {
            return false;
        }
    }
    return i == shown.size() && j == text.size();
}

// The words are the text function's (tests/ui/info_test.cpp checks them).
std::string ExpectedInfoText() { return InfoText(); }

}  // namespace korvane::test
