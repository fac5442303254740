// Interpreter of the scenario scripts.
#include <algorithm>
#include <cstddef>
#include <map>
#include <sstream>

#include "core/message_check.h"
#include "tests/window/driver.h"
#include "tests/window/scenarios.h"
#include "ui/message_check_box.h"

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
        {"PageDown", Key::PageDown}};
    const auto it = keys.find(name);
    ok = it != keys.end();
    return ok ? it->second : Key::Return;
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
        const ModalBox box = d_.AnswerModalOpenedBy([&] { Step(inner); }, answer);
        if (!expected) {
            if (box.found) Fail("a box came up: " + box.caption + ": " + box.text);
            return;
        }
        if (!box.found) return Fail("no message box came up");
        ExpectEqual("box caption", box.caption, "メッセージの確認");
        // "*": the text the check's box function gives for the clipboard set
        // last; the wording itself is the text table's to check.
        const std::string text = w.at(1) == "*" ? WithLineFeeds(MessageCheckText(CheckExclusiveText(clip_))) : w.at(1);
        ExpectEqual("box text", WithLineFeeds(box.text), text);
        ExpectEqual("box buttons", std::to_string(box.buttons.size()), answer.keys.empty() ? "1" : "2");
        ExpectLater(box.later, later);
    }

    void ExpectLater(const std::vector<LaterBox>& seen, const std::vector<std::string>& expected) {
        std::vector<std::string> texts;
        for (const LaterBox& b : seen) {
            ExpectEqual("later box caption", b.caption, "メッセージの確認");
            texts.push_back(WithLineFeeds(b.text));
        }
        if (texts != expected) {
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
        const ModalBox box = d_.CloseModalOpenedBy([&] { Step(inner); });
        if (!box.found) return Fail("no message box came up");
        ExpectEqual("box caption", box.caption, "パラメーター");
        ExpectEqual("box text", WithLineFeeds(box.text), w[1]);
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
    // joined by ",") are pressed. nomenu STEP: STEP opens no menu.
    void Menu(const Words& w) {
        const bool expected = w[0] == "menu";
        std::vector<KeyPress> keys;
        if (expected) {
            const std::string names = Arg(w, 1);
            for (std::size_t at = 0; at < names.size();) {
                const std::size_t comma = std::min(names.find(',', at), names.size());
                bool ok = false;
                keys.push_back({KeyNamed(names.substr(at, comma - at), ok), {}});
                if (!ok) return Fail("unknown key in " + names);
                at = comma + 1;
            }
        }
        const Words inner(w.begin() + (expected ? 2 : 1), w.end());
        if (inner.empty()) return Fail("no step after " + w[0]);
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
        ExpectEqual("menu", shown, Arg(w, 1));
    }

    void Walk(const Words& w) {
        const std::string keys = Arg(w, 1);
        bool ok = false;
        const Key key = KeyNamed(keys.substr(0, keys.find('+')), ok);
        const auto held = [&](const char* mod) { return keys.find(std::string("+") + mod) != std::string::npos; };
        const Mods mods{held("shift"), held("ctrl"), held("alt")};
        if (!ok) return Fail("unknown key " + keys);
        for (std::size_t i = 2; i < w.size() && error_.empty(); ++i) {
            d_.PressKey(key, mods);
            ExpectEqual("focus after " + keys + " #" + std::to_string(i - 1), FocusName(), w[i]);
        }
    }

    void ClickStep(const Words& w) {
        if (auto* c = Control(Arg(w, 1))) d_.Click(*c);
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
        ExpectEqual("box text", WithLineFeeds(box.text), WithLineFeeds(ExpectedInfoText()));
        if (!box.informationIcon) Fail("box has no information icon");
    }

    void Closed(const Words&) {
        if (d_.WindowOpen()) Fail("window is still open");
    }

    WindowDriver& d_;
    gui::TForm* box_ = nullptr;  // the box a dialog step runs in
    std::string clip_;  // what setclip put on the clipboard last
    MenuSeen menu_;
    std::string error_;
    std::ostringstream failures_;
};

}  // namespace

std::string RunScenario(WindowDriver& driver, const std::string& script) {
    return Interpreter(driver).Run(script);
}

std::string ExpectedInfoText() {
    return "Korvane 計算プログラム\r\n"
           "Ver " KORVANE_VERSION " (Free!)\r\n"
           "\r\n" KORVANE_CREDIT "\r\n"
           "E-Mail : " KORVANE_CONTACT;
}

}  // namespace korvane::test
