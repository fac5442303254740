// What every text of the window's boxes shares: the line break the boxes
// take (CR LF, as Windows' own message boxes), and the sentences more than
// one box says.
#pragma once

#include <string>
#include <string_view>

namespace korvane {

// A test build may give the boxes another line break (KORVANE_TEXT_BREAK),
// to show that no text depends on the break's length.
#ifndef KORVANE_TEXT_BREAK
#define KORVANE_TEXT_BREAK "\r\n"
#endif
inline constexpr char kBreak[] = KORVANE_TEXT_BREAK;

// "デバイスIDが 10 ではありません (11)。": the byte fields and the GS map
// stand for device 10.
std::string DeviceSentence(int device);

// "チェックサム 41 は正しいです。", or "チェックサム 7F は間違いです。正しくは 41 です。"
std::string ChecksumVerdict(int given, int right);

// A name and the particle after it, "リバーブ・マクロの": a space between
// where the name ends in a half-width character, "ボイス・リザーブ (パート 1) の".
std::string WithParticle(std::string_view name, std::string_view particle);

}  // namespace korvane
