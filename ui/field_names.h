// What a screen reader calls the seven byte fields (their accessible
// names), address high byte first; the F1 box names a wrong field so too.
#pragma once

#include <array>

namespace korvane {

inline constexpr std::array<const char*, 7> kByteFieldNames = {"アドレス 1", "アドレス 2", "アドレス 3", "データ 1",
                                                              "データ 2",   "データ 3",   "データ 4"};

}  // namespace korvane
