#include "ui/copy_box.h"

#include "ui/text.h"

namespace korvane {

std::string ClipboardBusyText(std::string_view again) {
    return std::string("ほかのプログラムがクリップボードを使っているため、何もコピーしませんでした。") + kBreak +
           "もう一度 " + std::string(again) + " を押してください。";
}

}  // namespace korvane
