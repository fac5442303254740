// The words of the finder (Ctrl+F) and of the values menu (Alt+Down): a
// row of the finder's list, the bytes a row or a value writes, the menu's
// items.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/gs_find.h"

namespace korvane {

inline constexpr char kFinderCaption[] = "パラメーターを探す";
inline constexpr char kFinderFieldName[] = "探す名前";
inline constexpr char kFinderListName[] = "見つかったパラメーター";
inline constexpr char kFinderCancel[] = "キャンセル";
inline constexpr char kValueMenuName[] = "値を選ぶ";

// "40 1x 22" for a part row when no part was typed, "40 13 22" for part 3;
// "41 01 rr" for a drum row without a note.
std::string FinderAddressText(const GsFound& found, const GsFindQuery& query);

// One line of the list: the Japanese name, the English name, the address
// and where it applies ("システム", "パート 3", "ドラム・マップ 1").
std::string FinderRowText(const GsFound& found, const GsFindQuery& query);

// What taking a row writes into the seven byte fields: the address, then
// the default as the message writes it (empty fields where the map gives
// none or the row is longer than four bytes).
std::array<std::string, 7> FinderFields(const GsFound& found);

// One item of the values menu and the data bytes it writes.
struct ValueItem {
    std::string Caption;
    std::vector<std::uint8_t> Bytes;
    bool Enabled = true;
    bool Checked = false;
};

// The values menu for the address in the first three fields and the data
// in the last four: each named value ("00 Room 1"), or the minimum, the
// default and the maximum in the row's unit ("40 = 0 (default)"), the
// current value checked; one unavailable item when the map holds no
// parameter there or none whose value can be chosen.
std::vector<ValueItem> ValueItems(const std::array<std::string, 7>& fields);

}  // namespace korvane
