// A row of the message check's box texts (tests/ui/message_check_box_text_test.cpp,
// notation_box_text_test.cpp): the clipboard's text, the box's text, and
// whether the box shows, warns and asks; the words the rows share.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace korvane::box_text {

struct BoxTextCase {
    const char* name;
    std::string clipboard;
    std::string text;  // lines joined by CR LF
    bool shows;
    bool warns;
    bool asks;
};

inline void PrintTo(const BoxTextCase& c, std::ostream* os) { *os << c.name; }

inline const std::string kAsk = "\r\n\r\n修正したテキストをクリップボードに入れますか？";
inline const std::string kFilled = "バイトを欄に入れて GO を実行しました。Sum は正しいチェックサムです。";
// What the address map says of 40 00 7F 00.
inline const std::string kGsReset = "\r\n\r\nパラメーター: モード・セット (MODE SET)\r\n値: 00 = GS Reset";

inline const std::string kReset = "40 00 7F モード・セット = GS Reset: ";

// "・from 番目: line" to "・to 番目: line", each ending in CR LF but the last.
inline std::string Numbered(int from, int to, const std::string& line) {
    std::string text;
    for (int n = from; n <= to; ++n) text += "・" + std::to_string(n) + " 番目: " + line + (n < to ? "\r\n" : "");
    return text;
}

inline std::string Lines(int n, const std::string& line) {
    std::string text;
    for (int i = 0; i < n; ++i) text += line + "\n";
    return text;
}

class MessageCheckBoxTextTest : public testing::TestWithParam<BoxTextCase> {};

}  // namespace korvane::box_text
