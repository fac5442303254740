#include "ui/copy_as_menu.h"

#include "core/message_write.h"

namespace korvane {
namespace {

// A notation's name, shown while Copy is unavailable. A notation without a
// name here does not compile (-Wswitch with warnings as errors).
const char* NotationName(Notation notation) {
    switch (notation) {
        case Notation::Hex: return "16 進 (Copy と同じ)";
        case Notation::CArray: return "C・C++・JavaScript・Python の配列 (0x..)";
        case Notation::Module: return "シーケンサーのモジュール定義 (@SYSEX, [ ] を合計)";
        case Notation::Mml: return "MML (SysEx$=, { } を合計)";
        case Notation::Decimal: return "10 進 (Max, Pure Data)";
        case Notation::Escapes: return "文字列のエスケープ (\\x..)";
    }
    return "";
}

}  // namespace

std::vector<gui::TMenuItem> CopyAsItems(const MessageFields& fields, bool copyable) {
    std::vector<gui::TMenuItem> items;
    for (const Notation notation : kNotations) {
        items.push_back(copyable ? gui::TMenuItem{WriteExclusiveText(notation, fields), true}
                                 : gui::TMenuItem{NotationName(notation), false});
    }
    return items;
}

std::string CopyAsNote(bool copyable, const std::string& checksum) {
    if (copyable) return "";
    if (checksum == kNG) return "コピーできません: GO は NG になります。F1 で誤りのある欄がわかります。";
    return "コピーできません: 先に GO を押してください。";
}

}  // namespace korvane
