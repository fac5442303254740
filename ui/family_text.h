// The words for the messages of a setup block that are no GS data set: XG
// parameter changes and requests by the XG map, and the maker of any
// other message by the manufacturer ID list.
#pragma once

#include <string>

#include "core/message_read.h"

namespace korvane {

// The message in one line as a map names it ("XG 02 01 00 リバーブ・タイプ =
// Hall 1", "XG パラメーター・リクエスト 00 00 04 マスター・ボリューム"); ""
// when no map names its kind.
std::string FamilyLine(const ReadMessage& m);

// The same message in the lines of a box; "" when no map names its kind.
std::string FamilyText(const ReadMessage& m);

// "Korg、" for a maker the list names, before its ID; "" for another.
std::string MakerPrefix(const ReadMessage& m);

}  // namespace korvane
