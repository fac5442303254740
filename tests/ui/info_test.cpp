// The version box's text as the program builds it from project()'s version.
#include "ui/info.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

TEST(InfoText, NameAndVersionLinesStandAsWritten) {
    const std::string text = InfoText();
    EXPECT_EQ(text.substr(0, text.find("\r\n\r\n")), "Korvane 計算プログラム\r\nVer " KORVANE_VERSION " (Free!)");
    EXPECT_NE(text.find("\r\nE-Mail : "), std::string::npos);
}

// The whole box: the credit and the contact as the build was told them.
TEST(InfoText, FiveLines) {
    EXPECT_EQ(InfoText(), "Korvane 計算プログラム\r\nVer " KORVANE_VERSION " (Free!)\r\n\r\n" KORVANE_CREDIT
                          "\r\nE-Mail : " KORVANE_CONTACT);
}

}  // namespace
}  // namespace korvane
