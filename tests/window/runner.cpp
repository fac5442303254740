// Interpreter of the scenario scripts.
#include <map>
#include <sstream>

#include "tests/window/driver.h"
#include "tests/window/scenarios.h"
#include "ui/info.h"

namespace korvane::test {
namespace {

// Splits a step into words; a quoted word may hold spaces and escapes.
std::vector<std::string> Words(const std::string& step) {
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
        {"Down", Key::Down},     {"Backspace", Key::Backspace}, {"Delete", Key::Delete}, {"V", Key::V}};
    const auto it = keys.find(name);
    ok = it != keys.end();
    return ok ? it->second : Key::Return;
}

std::string WithoutCarriageReturns(std::string s) {
    std::erase(s, '\r');
    return s;
}

class Interpreter {
public:
    explicit Interpreter(WindowDriver& driver) : d_(driver) {}

    std::string Run(const std::string& script) {
        int n = 0;
        for (const std::string& step : Steps(script)) {
            ++n;
            error_.clear();
            Step(Words(step));
            if (!error_.empty()) failures_ << "step " << n << " `" << step << "`: " << error_ << "\n";
        }
        return failures_.str();
    }

private:
    void Fail(const std::string& what) {
        if (error_.empty()) error_ = what;
    }

    gui::TControl* Control(const std::string& name) {
        gui::TControl* c = d_.Form().FindControl(name);
        if (!c) Fail("no control " + name);
        return c;
    }

    std::string FocusName() {
        const gui::TControl* c = d_.Form().ActiveControl();
        return c ? c->Name() : "(none)";
    }

    void ExpectEqual(const std::string& what, const std::string& actual, const std::string& expected) {
        if (actual != expected) Fail(what + " is \"" + actual + "\", expected \"" + expected + "\"");
    }

    void PressKey(const std::vector<std::string>& w, std::size_t first) {
        bool ok = false;
        const Key key = KeyNamed(w.at(first), ok);
        if (!ok) return Fail("unknown key " + w[first]);
        Mods mods;
        for (std::size_t i = first + 1; i < w.size(); ++i) {
            if (w[i] == "shift") mods.shift = true;
            else if (w[i] == "ctrl") mods.ctrl = true;
            else if (w[i] == "alt") mods.alt = true;
            else return Fail("unknown modifier " + w[i]);
        }
        d_.PressKey(key, mods);
    }

    void Step(const std::vector<std::string>& w) {
        const std::string& op = w.at(0);
        const std::string arg1 = w.size() > 1 ? w[1] : "";
        const std::string arg2 = w.size() > 2 ? w[2] : "";
        if (op == "type") {
            d_.TypeText(arg1);
        } else if (op == "key") {
            PressKey(w, 1);
        } else if (op == "walk") {
            bool ok = false;
            const Key key = KeyNamed(arg1.substr(0, arg1.find('+')), ok);
            const bool shift = arg1.find("+shift") != std::string::npos;
            if (!ok) return Fail("unknown key " + arg1);
            for (std::size_t i = 2; i < w.size() && error_.empty(); ++i) {
                d_.PressKey(key, {shift, false, false});
                ExpectEqual("focus after " + arg1 + " #" + std::to_string(i - 1), FocusName(), w[i]);
            }
        } else if (op == "click") {
            if (auto* c = Control(arg1)) d_.Click(*c);
        } else if (op == "setclip") {
            d_.SetClipboardText(arg1);
        } else if (op == "paste") {
            d_.SetClipboardText(arg1);
            d_.PressKey(Key::V, {false, true, false});
        } else if (op == "focus") {
            ExpectEqual("focus", FocusName(), arg1);
        } else if (op == "text") {
            if (auto* c = Control(arg1)) ExpectEqual(arg1 + " text", c->Text(), arg2);
        } else if (op == "selected") {
            if (auto* c = Control(arg1); c && c->Kind() == gui::TControlKind::Edit) {
                ExpectEqual(arg1 + " selection", static_cast<gui::TEdit*>(c)->SelText(), arg2);
            }
        } else if (op == "enabled" || op == "disabled") {
            if (auto* c = Control(arg1); c && c->Enabled() != (op == "enabled")) Fail(arg1 + " is not " + op);
        } else if (op == "clipboard") {
            ExpectEqual("clipboard", d_.ClipboardText(), arg1);
        } else if (op == "hint") {
            if (auto* c = Control(arg1)) ExpectEqual(arg1 + " hint", d_.HintShownFor(*c), arg2);
        } else if (op == "infobox") {
            const std::vector<std::string> inner(w.begin() + 1, w.end());
            const ModalBox box = d_.CloseModalOpenedBy([&] { Step(inner); });
            if (!box.found) return Fail("no message box came up");
            ExpectEqual("box caption", box.caption, "バージョン情報");
            ExpectEqual("box text", WithoutCarriageReturns(box.text), WithoutCarriageReturns(InfoText()));
            if (!box.informationIcon) Fail("box has no information icon");
        } else if (op == "checkbox" || op == "nobox") {
            MessageCheckBox(w);
        } else if (op == "closed") {
            if (d_.WindowOpen()) Fail("window is still open");
        } else {
            Fail("unknown step " + op);
        }
    }

    // checkbox "TEXT" STEP: STEP opens the box of the message check, which
    // shows TEXT and is closed with OK. nobox STEP: STEP opens no box.
    void MessageCheckBox(const std::vector<std::string>& w) {
        const bool expected = w[0] == "checkbox";
        const std::vector<std::string> inner(w.begin() + (expected ? 2 : 1), w.end());
        if (inner.empty()) return Fail("no step after " + w[0]);
        const ModalBox box = d_.CloseModalOpenedBy([&] { Step(inner); });
        if (!expected) {
            if (box.found) Fail("a box came up: " + box.caption + ": " + box.text);
            return;
        }
        if (!box.found) return Fail("no message box came up");
        ExpectEqual("box caption", box.caption, "メッセージの確認");
        ExpectEqual("box text", WithoutCarriageReturns(box.text), w.at(1));
    }

    WindowDriver& d_;
    std::string error_;
    std::ostringstream failures_;
};

}  // namespace

std::string RunScenario(WindowDriver& driver, const std::string& script) {
    return Interpreter(driver).Run(script);
}

}  // namespace korvane::test
