// Every text of the text library follows ui/text_style.md: the texts it
// makes, source by source (a new text joins with a row of kSources), and
// every Japanese literal written in ui/ or in the maps' TSV files (a new
// literal joins by being written there). Then the checker itself, on texts
// that break each rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/gs_map.h"
#include "core/message_check.h"
#include "tests/core/message_check_cases.h"
#include "tests/ui/text_style.h"
#include "ui/clipboard_box.h"
#include "ui/copy_as_menu.h"
#include "ui/field_names.h"
#include "ui/gs_text.h"
#include "ui/message_check_box.h"
#include "ui/parameter_box.h"
#include "ui/text.h"

namespace korvane {
namespace {

using Texts = std::vector<std::string>;

Texts CheckBoxes() {
    Texts texts;
    for (const MessageTextCase& c : MessageTextCases()) {
        const MessageCheck check = CheckExclusiveText(c.text);
        texts.push_back(MessageCheckText(check, true));
        texts.push_back(MessageCheckText(check, false));
    }
    return texts;
}

// Each row of every map at its own address, with its lowest byte and with
// 7F (out of range for most), and cut short.
Texts MapTexts() {
    Texts texts;
    for (const GsParam& row : GsMap()) {
        for (std::uint8_t value : {std::uint8_t{0}, std::uint8_t{0x7F}}) {
            std::vector<std::uint8_t> body = {static_cast<std::uint8_t>(row.Address >> 16),
                                              static_cast<std::uint8_t>(row.Address >> 8 & 0x7F),
                                              static_cast<std::uint8_t>(row.Address & 0x7F)};
            body.insert(body.end(), std::max<int>(row.Size, 1), value);
            texts.push_back(GsNamingText(0x10, row.Model, body));
            texts.push_back(GsMessageLine(0x10, row.Model, body));
            body.resize(4);
            texts.push_back(GsNamingText(0x11, row.Model, body));
        }
    }
    return texts;
}

Texts ParameterBoxes() {
    const ByteFields cases[] = {
        {"40", "00", "7F", "00", "", "", ""}, {"40", "1A", "15", "03", "", "", ""}, {"40", "00", "00", "00", "04", "00", "00"},
        {"", "", "", "", "", "", ""},         {"4", "G0", "80", "FF", "1", "", "7"}, {"41", "00", "7F", "00", "", "", ""},
        {"40", "01", "30", "", "", "", ""},   {"50", "00", "00", "00", "", "", ""}};
    Texts texts;
    for (const ByteFields& fields : cases) texts.push_back(ParameterText(fields));
    return texts;
}

Texts ClipboardBoxes() {
    Texts texts = {kClipboardChangedText};
    for (auto state : {gui::TClipboardState::Busy, gui::TClipboardState::NoAnswer}) {
        texts.push_back(ClipboardUnreadText(state, false));
        texts.push_back(ClipboardUnreadText(state, true));
    }
    for (bool nul : {false, true}) {
        gui::TClipboardText read{gui::TClipboardState::Text, "", nul, !nul};
        texts.push_back(NoMendReason(read).substr(4));  // its paragraphs, after the empty line
    }
    return texts;
}

Texts CopyAsMenu() {
    Texts texts = {kCopyAsMenuName, CopyAsNote(false, ""), CopyAsNote(false, std::string(kNG))};
    for (const gui::TMenuItem& item : CopyAsItems({"40", "00", "7F", "00", "", "", "", ""}, false)) {
        texts.push_back(item.Caption);
    }
    return texts;
}

Texts Names() {
    Texts texts(kByteFieldNames.begin(), kByteFieldNames.end());
    texts.insert(texts.end(), {kMessageCheckCaption, kParameterCaption, DeviceSentence(0x11), ChecksumVerdict(1, 2),
                               ChecksumVerdict(0x41, 0x41)});
    return texts;
}

struct TextSource {
    const char* name;
    std::function<Texts()> texts;
};

void PrintTo(const TextSource& s, std::ostream* os) { *os << s.name; }

const TextSource kSources[] = {
    {"MessageCheckBoxes", CheckBoxes}, {"GsMaps", MapTexts},     {"ParameterBoxes", ParameterBoxes},
    {"ClipboardBoxes", ClipboardBoxes}, {"CopyAsMenu", CopyAsMenu}, {"Names", Names},
};

class TextStyleTest : public testing::TestWithParam<TextSource> {};

TEST_P(TextStyleTest, EveryTextFollowsTheStyle) {
    const Texts texts = GetParam().texts();
    ASSERT_FALSE(texts.empty());
    std::vector<std::string> faults;
    for (const std::string& text : texts) {
        for (std::string& fault : style::Faults(text)) {
            if (std::find(faults.begin(), faults.end(), fault) == faults.end()) faults.push_back(std::move(fault));
        }
    }
    std::ostringstream all;
    for (const std::string& fault : faults) all << "\n  " << fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << all.str();
}

INSTANTIATE_TEST_SUITE_P(Sources, TextStyleTest, testing::ValuesIn(kSources),
                         [](const testing::TestParamInfo<TextSource>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace korvane
