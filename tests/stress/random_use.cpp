#include "tests/stress/random_use.h"

#include <algorithm>
#include <memory>
#include <sstream>

#include "core/checksum.h"
#include "core/message_write.h"
#include "tests/stress/dialogs.h"
#include "tests/stress/invariants.h"

namespace korvane::test {
namespace {

void Send(WindowDriver& d, const Event& e) {
    switch (e.kind) {
        case Event::Kind::Key: d.PressKey(e.key, e.mods); break;
        case Event::Kind::Type: d.TypeText(e.text); break;
        case Event::Kind::Paste: PasteText(d, e.text); break;
        case Event::Kind::Repaste: d.PressKey(Key::V, {false, true, false}); break;
        case Event::Kind::Click:
            if (gui::TControl* c = d.Form().FindControl(e.text)) d.Click(*c);
            break;
    }
}

// The button the event presses, if any: a click on an enabled button, or a
// plain Enter or a Space on the focused one, typed as a character too (the
// drivers type " " with the space bar and "\r" with Return). Alt+Space opens
// the system menu where the platform gives it that key.
gui::TControl* PressedBy(const Event& e, TForm1& f) {
    gui::TControl* target = nullptr;
    if (e.kind == Event::Kind::Click) {
        target = f.FindControl(e.text);
    } else if (e.kind == Event::Kind::Type && (e.text == " " || e.text == "\r")) {
        target = f.ActiveControl();
    } else if (e.kind == Event::Kind::Key) {
        const bool enter = (e.key == Key::Return || e.key == Key::Enter) && !e.mods.shift && !e.mods.ctrl &&
                           !e.mods.alt;
        const bool space = e.key == Key::Space && !(e.mods.alt && kAltSpaceOpensSystemMenu);
        if (enter || space) target = f.ActiveControl();
    }
    if (!target || target->Kind() != gui::TControlKind::Button || !target->Enabled()) return nullptr;
    return target;
}

// Ctrl+Enter (either Enter, without Shift or Alt): GO, then Copy when GO
// gave a checksum, wherever the focus is.
bool GoAndCopyBy(const Event& e) {
    return e.kind == Event::Kind::Key && (e.key == Key::Return || e.key == Key::Enter) && e.mods.ctrl &&
           !e.mods.shift && !e.mods.alt;
}

// What a command must leave, given the state just before it.
struct Before {
    ByteFields fields;
    std::string checksum, hidden;
};

Before Capture(WindowDriver& d) {
    TForm1& f = d.Form();
    return {ByteTexts(f), f.Edit8->Text(), f.Edit9->Text()};
}

std::string Expect(bool ok, const std::string& failure) { return ok ? "" : failure; }

std::string CheckGo(TForm1& f, const Before& b, RunStats& stats) {
    const CheckSumResult r = CalcCheckSum(b.fields);
    ++(r.Success ? stats.goOk : stats.goNg);
    if (f.Edit8->Text() != r.Text) return "go: Edit8 is \"" + f.Edit8->Text() + "\", expected \"" + r.Text + "\"";
    if (f.Button5->Enabled() != r.Success) return "go: Copy state after GO";
    return Expect(f.Edit1->Focused(), "go: focus not on Edit1");
}

std::string CheckCopy(WindowDriver& d, const Before& b, RunStats& stats) {
    ++stats.copies;
    TForm1& f = d.Form();
    const ByteFields& x = b.fields;
    const std::string expected = BuildExclusiveText({x[0], x[1], x[2], x[3], x[4], x[5], x[6], b.checksum});
    const std::string clip = d.ClipboardText();
    if (clip != expected) return "copy: clipboard \"" + clip + "\", expected \"" + expected + "\"";
    if (f.Edit9->Text() != expected) return "copy: Edit9 holds \"" + f.Edit9->Text() + "\"";
    if (std::string bad = CheckMessageText(clip); !bad.empty()) return bad;
    return Expect(f.Edit1->Focused(), "copy: focus not on Edit1");
}

std::string CheckClear(TForm1& f, const Before& b, RunStats& stats) {
    ++stats.clears;
    for (gui::TEdit* e : ByteEdits(f)) {
        if (!e->Text().empty()) return "cls: " + e->Name() + " still holds \"" + e->Text() + "\"";
    }
    if (!f.Edit8->Text().empty()) return "cls: Edit8 still holds \"" + f.Edit8->Text() + "\"";
    if (f.Edit9->Text() != b.hidden) return "cls: Edit9 changed";
    return Expect(f.Edit1->Focused(), "cls: focus not on Edit1");
}

class Session {
public:
    Session(const WindowSetup& setup, RunStats& stats) : setup_(setup), stats_(stats) {
        Open();
        d_->SetClipboardText("");
    }

    std::string Step(const Event& e) {
        const gui::TControl* pressed = PressedBy(e, Form());
        const bool goAndCopy = GoAndCopyBy(e);
        const std::string name = goAndCopy ? "Button1" : pressed ? pressed->Name() : "";
        const Before before = Capture(*d_);
        std::vector<std::string> stray;
        ModalBox box;
        if (name == "Button3") {
            box = d_->CloseModalOpenedBy([&] { Send(*d_, e); });
        } else if (name == "Button5" || goAndCopy) {
            d_->SetClipboardText("");  // a Copy that writes nothing shows as an empty clipboard
            RunGuarded([&] { Send(*d_, e); }, stray, &stats_.menus);
        } else {
            RunGuarded([&] { Send(*d_, e); }, stray, &stats_.menus);
        }
        if (!stray.empty()) return "dialog: " + stray.front() + " came up";
        if (name == "Button2") return Ended();
        if (!d_->WindowOpen()) return "closed: the window closed";
        std::string failure;
        if (name == "Button1") failure = CheckGo(Form(), before, stats_);
        if (goAndCopy && failure.empty()) failure = CheckCopyAfterGo(before);
        if (name == "Button4") failure = CheckClear(Form(), before, stats_);
        if (name == "Button5") failure = CheckCopy(*d_, before, stats_);
        if (name == "Button3") failure = CheckInfo(box);
        if (failure.empty()) failure = CheckVoidedUntilGo(name, before);
        return failure.empty() ? CheckWindowState(*d_) : failure;
    }

private:
    TForm1& Form() { return d_->Form(); }

    void Open() {
        d_.reset();
        d_ = MakeDriver();
        ++stats_.windows;
        voided_ = false;
        if (setup_) setup_(d_->Form());
    }

    // Any change to a byte field voids the checksum: Edit8 stays empty and
    // Copy disabled until the next GO, even where the sum would come out
    // the same.
    std::string CheckVoidedUntilGo(const std::string& pressed, const Before& before) {
        if (pressed == "Button1") voided_ = false;
        if (ByteTexts(Form()) != before.fields) voided_ = true;
        if (!voided_) return "";
        if (!Form().Edit8->Text().empty()) {
            return "stale-checksum: Edit8 shows \"" + Form().Edit8->Text() + "\" after a byte field changed";
        }
        if (Form().Button5->Enabled()) return "stale-checksum: Copy enabled after a byte field changed";
        return "";
    }

    // The Copy half of Ctrl+Enter: the message with GO's checksum, or, after
    // NG, nothing copied at all.
    std::string CheckCopyAfterGo(Before before) {
        if (!Form().Button5->Enabled()) {
            return Expect(d_->ClipboardText().empty(), "ctrl+enter: something was copied after NG");
        }
        before.checksum = Form().Edit8->Text();
        return CheckCopy(*d_, before, stats_);
    }

    std::string Ended() {
        ++stats_.ends;
        if (d_->WindowOpen()) return "end: the window is still open";
        Open();
        return "";
    }

    std::string CheckInfo(const ModalBox& box) {
        ++stats_.infos;
        if (!box.found) return "info: no box came up";
        if (box.caption != "バージョン情報") return "info: box caption \"" + box.caption + "\"";
        return Expect(Form().Edit1->Focused(), "info: focus not on Edit1 after the box");
    }

    const WindowSetup& setup_;
    RunStats& stats_;
    std::unique_ptr<WindowDriver> d_;
    bool voided_ = false;  // a byte field changed since the last GO
};

}  // namespace

RunResult Replay(const std::vector<Event>& events, const WindowSetup& setup) {
    RunResult result;
    Session session(setup, result.stats);
    for (std::size_t i = 0; i < events.size(); ++i) {
        ++result.stats.events;
        std::string failure = session.Step(events[i]);
        if (!failure.empty()) {
            result.failedAt = i;
            result.failure = std::move(failure);
            break;
        }
    }
    return result;
}

std::string InvariantOf(const std::string& failure) { return failure.substr(0, failure.find(':')); }

Shrunk Shrink(const std::vector<Event>& failing, const std::string& failure, const WindowSetup& setup,
              std::size_t maxReplays) {
    Shrunk best{failing, failure, 0};
    const std::string invariant = InvariantOf(failure);
    // Replays a candidate; keeps it, cut after its failing event, when it
    // still breaks the same invariant.
    auto keepIfFails = [&](const std::vector<Event>& candidate) {
        ++best.replays;
        const RunResult r = Replay(candidate, setup);
        if (!r.Failed() || InvariantOf(r.failure) != invariant) return false;
        best.events.assign(candidate.begin(), candidate.begin() + static_cast<std::ptrdiff_t>(r.failedAt + 1));
        best.failure = r.failure;
        return true;
    };
    std::size_t chunks = 2;
    while (best.events.size() >= 2 && best.replays < maxReplays) {
        const std::size_t size = best.events.size();
        const std::size_t chunk = (size + chunks - 1) / chunks;
        bool reduced = false;
        for (std::size_t start = 0; start < size && best.replays < maxReplays; start += chunk) {
            std::vector<Event> rest(best.events.begin(), best.events.begin() + static_cast<std::ptrdiff_t>(start));
            rest.insert(rest.end(), best.events.begin() + static_cast<std::ptrdiff_t>(std::min(size, start + chunk)),
                        best.events.end());
            if (keepIfFails(rest)) {
                reduced = true;
                chunks = std::max<std::size_t>(chunks - 1, 2);
                break;
            }
        }
        if (!reduced) {
            if (chunks >= size) break;
            chunks = std::min(size, chunks * 2);
        }
    }
    return best;
}

std::string FailureReport(std::uint64_t seed, std::size_t count, const RunResult& run, const Shrunk& shrunk) {
    std::ostringstream out;
    out << "random use failed: seed " << seed << ", event " << run.failedAt + 1 << " of " << count << ": "
        << run.failure << "\n(rerun: KORVANE_STRESS_SEED=" << seed << " KORVANE_STRESS_EVENTS=" << count
        << ")\nshortest failing list found (" << shrunk.events.size() << " events, " << shrunk.replays
        << " replays), each on a fresh window:\n";
    for (const Event& e : shrunk.events) out << "  " << Describe(e) << "\n";
    out << "which fails with: " << shrunk.failure << "\n";
    return out.str();
}

}  // namespace korvane::test
