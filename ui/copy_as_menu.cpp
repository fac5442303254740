#include "ui/copy_as_menu.h"

#include <array>

#include "core/message_write.h"

namespace korvane {
namespace {

// The notations' names, in the order of kNotations.
constexpr std::array<const char*, kNotations.size()> kNames = {
    "16 進 (Copy と同じ)",
    "C・C++・JavaScript・Python の配列 (0x..)",
    "シーケンサーのモジュール定義 (@SYSEX, [ ] を合計)",
    "MML (SysEx$=, { } を合計)",
    "10 進 (Max, Pure Data)",
    "文字列のエスケープ (\\x..)",
};

}  // namespace

std::vector<gui::TMenuItem> CopyAsItems(const MessageFields& fields, bool copyable) {
    std::vector<gui::TMenuItem> items;
    for (std::size_t i = 0; i < kNotations.size(); ++i) {
        items.push_back(copyable ? gui::TMenuItem{WriteExclusiveText(kNotations[i], fields), true}
                                 : gui::TMenuItem{kNames[i], false});
    }
    return items;
}

std::string CopyAsNote(bool copyable, const std::string& checksum) {
    if (copyable) return "";
    if (checksum == kNG) return "コピーできません: GO は NG になります。F1 で誤りのある欄がわかります。";
    return "コピーできません: 先に GO を押してください。";
}

}  // namespace korvane
