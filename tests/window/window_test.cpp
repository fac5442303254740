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

}  // namespace
}  // namespace korvane::test
