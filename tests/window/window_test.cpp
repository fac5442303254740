// Every window scenario, on a fresh main window each.
#include <gtest/gtest.h>

#include "tests/window/driver.h"
#include "tests/window/scenarios.h"

namespace korvane::test {
namespace {

class WindowScenarioTest : public testing::TestWithParam<Scenario> {};

TEST_P(WindowScenarioTest, Runs) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    const std::string failures = RunScenario(*driver, GetParam().script);
    EXPECT_TRUE(failures.empty()) << failures;
}

INSTANTIATE_TEST_SUITE_P(Window, WindowScenarioTest, testing::ValuesIn(WindowScenarios()),
                         [](const testing::TestParamInfo<Scenario>& p) { return p.param.name; });

// An expectation the window cannot meet is a failure, not a silent pass.
TEST(ScenarioLanguage, ExpectationsThatDoNotHoldFail) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    for (const char* step : {"selected Button1 \"\"", "text Edit1 \"7F\"", "focus Button2", "nosuchstep",
                             "infobox click Button4"}) {
        EXPECT_NE(RunScenario(*driver, step), "") << step;
    }
}

}  // namespace
}  // namespace korvane::test
