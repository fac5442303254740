// What every text of the window's boxes shares: the line break the boxes
// take (CR LF, as Windows' own message boxes), and the sentences more than
// one box says.
#pragma once

#include <string>

namespace korvane {

inline constexpr char kBreak[] = "\r\n";

// "デバイスIDが 10 ではありません (11)。": the byte fields and the GS map
// stand for device 10.
std::string DeviceSentence(int device);

// "チェックサム 41 は正しいです。", or "チェックサム 7F は間違いです。正しくは 41 です。"
std::string ChecksumVerdict(int given, int right);

}  // namespace korvane
