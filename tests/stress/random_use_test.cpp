// Random use of the real main window: thousands of seeded events, every
// invariant checked after each; and proof that the run catches planted
// faults and shrinks them to a short list.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/checksum.h"
#include "core/message_write.h"
#include "tests/stress/invariants.h"
#include "tests/stress/random_use.h"

namespace korvane::test {
namespace {

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

constexpr std::uint64_t kDefaultSeed = 20250601;

// Replays the seed's events; a fixed seed must also reach every kind of
// command often enough (a seed from the clock may happen to fall short).
enum class Reach { Required, Any };

void RunSeed(std::uint64_t seed, std::size_t count, Reach reach = Reach::Required) {
    const std::vector<Event> events = GenerateEvents(seed, count);
    const auto start = std::chrono::steady_clock::now();
    const RunResult run = Replay(events);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const RunStats& s = run.stats;
    std::printf("random use: seed %llu, %zu events in %.1f s on %zu windows; GO %zu ok / %zu NG, "
                "Copy %zu, CLS %zu, Info %zu, END %zu; open menus ended %zu\n",
                static_cast<unsigned long long>(seed), s.events, seconds, s.windows, s.goOk, s.goNg,
                s.copies, s.clears, s.infos, s.ends, s.menus);
    if (run.Failed()) {
        // Said before the shrinking, which replays the run many times over.
        std::printf("random use failed: event %zu: %s; shrinking\n", run.failedAt + 1, run.failure.c_str());
        std::fflush(stdout);
        const std::vector<Event> prefix(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(run.failedAt + 1));
        FAIL() << FailureReport(seed, count, run, Shrink(prefix, run.failure, {}, 400));
    }
    // A run that never reaches the interesting states proves little.
    if (reach == Reach::Any) return;
    const std::size_t least = count / 1000;
    EXPECT_GE(s.goOk, least);
    EXPECT_GE(s.goNg, least);
    EXPECT_GE(s.copies, least);
    EXPECT_GE(s.clears, least);
    EXPECT_GE(s.infos, least / 2);
}

// Three fixed seeds of 10,000 events each, or the one seed and count the
// environment asks for.
TEST(RandomUse, EveryInvariantHoldsAfterEveryEvent) {
    const std::size_t count = EnvNumber("KORVANE_STRESS_EVENTS", 10000);
    if (std::getenv("KORVANE_STRESS_SEED")) return RunSeed(EnvNumber("KORVANE_STRESS_SEED", 0), count);
    for (std::uint64_t seed = kDefaultSeed; seed < kDefaultSeed + 3 && !HasFailure(); ++seed) RunSeed(seed, count);
}

// A seed of this run's own, taken from the clock and printed (a failure
// names it for the rerun): every run walks a stream no run walked before.
TEST(RandomUse, EveryInvariantHoldsOnASeedFromTheClock) {
    const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::printf("random use: a seed from the clock, %llu\n", static_cast<unsigned long long>(seed));
    RunSeed(seed, EnvNumber("KORVANE_STRESS_EVENTS", 10000), Reach::Any);
}

// A list a clock seed once shrank to: Alt+Space with the focus on GO, where
// the key is the system menu's on Windows and a press on Qt. A typed digit
// empties Edit8 first, so that a GO that did or did not happen shows.
TEST(RandomUse, AltSpaceOnAFocusedButton) {
    const Event back{Event::Kind::Key, Key::Tab, {true, false, false}, ""};
    const std::vector<Event> events = {
        {Event::Kind::Click, Key::Return, {}, "Button1"},  // NG, the focus in Edit1
        {Event::Kind::Type, Key::Return, {}, "4"},
        back, back, back, back,  // Info, END, CLS, GO (Copy is disabled)
        {Event::Kind::Key, Key::Space, {false, false, true}, ""},
    };
    const RunResult run = Replay(events);
    EXPECT_FALSE(run.Failed()) << "event " << run.failedAt + 1 << ": " << run.failure;
}

// A fault planted through the form's public members, as a slip in the
// handlers would leave it.
struct PlantedFault {
    const char* name;
    const char* invariant;  // the check that must catch it
    std::size_t shrunkAtMost;  // events in the shrunk list
    WindowSetup plant;
};

void PrintTo(const PlantedFault& f, std::ostream* os) { *os << f.name; }

const PlantedFault kFaults[] = {
    {"NoChangeHandler", "stale-checksum", 16,
     [](TForm1& f) {
         for (gui::TEdit* e : ByteEdits(f)) e->OnChange = nullptr;
     }},
    {"ChangeSeenOnlyWhenTheSumMoves", "stale-checksum", 16,
     [](TForm1& f) {
         for (gui::TEdit* e : ByteEdits(f)) {
             e->OnChange = [&f](gui::TObject*) {
                 if (CalcCheckSum(ByteTexts(f)).Text == f.Edit8->Text()) return;
                 f.Edit8->SetText("");
                 f.Button5->SetEnabled(false);
             };
         }
     }},
    {"GoLeavesCopyAlone", "go", 30,
     [](TForm1& f) {
         f.Button1->OnClick = [&f](gui::TObject*) {
             f.Edit8->SetText(CalcCheckSum(ByteTexts(f)).Text);
             f.Edit1->SetFocus();
         };
     }},
    {"SmallLettersInEdit6", "field-case", 8, [](TForm1& f) { f.Edit6->SetCharCase(gui::TCharCase::Normal); }},
    {"ThreeCharactersInEdit2", "field-length", 6, [](TForm1& f) { f.Edit2->SetMaxLength(3); }},
    {"CopyLeavesOutChecksum", "copy", 30,
     [](TForm1& f) {
         f.Button5->OnClick = [&f](gui::TObject*) {
             const ByteFields b = ByteTexts(f);
             f.Edit9->SetText(BuildExclusiveText({b[0], b[1], b[2], b[3], b[4], b[5], b[6], ""}));
             f.Edit9->SelectAll();
             f.Edit9->CopyToClipboard();
             f.Edit1->SetFocus();
         };
     }},
    {"CopyOnlyOfANewMessage", "copy", 30,
     [](TForm1& f) {
         f.Button5->OnClick = [&f](gui::TObject* sender) {
             const ByteFields b = ByteTexts(f);
             if (f.Edit9->Text() != BuildExclusiveText({b[0], b[1], b[2], b[3], b[4], b[5], b[6], f.Edit8->Text()})) {
                 return f.Button5Click(sender);
             }
             f.Edit1->SetFocus();
         };
     }},
    {"ClsShowsABox", "dialog", 4,
     [](TForm1& f) {
         f.Button4->OnClick = [](gui::TObject*) { gui::Application->MessageBox("cleared", "CLS", gui::mbOK); };
     }},
};

class PlantedFaultTest : public testing::TestWithParam<PlantedFault> {};

TEST_P(PlantedFaultTest, IsCaughtAndShrunk) {
    const PlantedFault& fault = GetParam();
    const std::vector<Event> events = GenerateEvents(kDefaultSeed, 10000);
    const RunResult run = Replay(events, fault.plant);
    ASSERT_TRUE(run.Failed()) << "the planted fault went unnoticed in " << events.size() << " events";
    EXPECT_EQ(InvariantOf(run.failure), fault.invariant) << run.failure;
    const std::vector<Event> prefix(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(run.failedAt + 1));
    const Shrunk shrunk = Shrink(prefix, run.failure, fault.plant, 400);
    const std::string report = FailureReport(kDefaultSeed, events.size(), run, shrunk);
    std::printf("%s", report.c_str());
    EXPECT_LE(shrunk.events.size(), fault.shrunkAtMost) << report;
    const RunResult again = Replay(shrunk.events, fault.plant);
    EXPECT_TRUE(again.Failed()) << report;
    EXPECT_TRUE(Replay(shrunk.events).failedAt == RunResult::kNone) << "fails without the fault too:\n" << report;
}

INSTANTIATE_TEST_SUITE_P(RandomUse, PlantedFaultTest, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<PlantedFault>& p) { return p.param.name; });

}  // namespace
}  // namespace korvane::test
