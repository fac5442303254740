#include "core/message_check.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>

#include "core/hex_byte.h"
#include "core/message_mend.h"
#include "tests/core/message_check_cases.h"
#include "tests/core/notation_cases.h"

namespace korvane {
namespace {

// How the one message stood, and the begun messages without F7.
std::string Frame(const ReadMessage& m) {
    if (!m.NoStart) return {};
    return m.NoEnd ? " without F0 F7" : " without F0";
}

std::string Unended(const MessageReading& r) {
    if (r.UnendedCount == 0) return {};
    std::string s = " unended ";
    s += std::to_string(r.UnendedCount);
    s += " at";
    for (int line : r.UnendedLines) {
        s += ' ';
        s += std::to_string(line);
    }
    return s;
}

std::string Hex(int v) { return FormatHexByte(v); }

// The checksum: the text's and the right one; a range's the program adds.
std::string Checksum(const ReadMessage& m) {
    std::string s;
    if (m.Range) s += " range";
    if (m.Final == FinalByte::Data) s += " missing";
    if (m.Final == FinalByte::Address) s += " no data";
    if (m.HasChecksum) s += " given " + Hex(m.Given);
    if (m.RightKnown) s += " right " + Hex(m.Right);
    if (m.Final == FinalByte::Unsure) s += " or missing " + Hex(m.RightIfData);
    if (m.Warns(ReadWarning::SecondChecksum)) s += " then " + Hex(m.ByteAfter);
    if (!m.Mendable && (m.Wrong() || m.Missing())) s += " unmendable";
    return s;
}

std::string Warnings(const ReadMessage& m) {
    static constexpr std::pair<ReadWarning, const char*> kTags[] = {
        {ReadWarning::RealTimeInside, "realtime"}, {ReadWarning::StatusInside, "status"},
        {ReadWarning::RequestForDataSet, "dt1-meant"},   {ReadWarning::BulkCount, "bulk-count"},
        {ReadWarning::ByteAfterRange, "byte-after-range"}, {ReadWarning::ChecksumInRange, "checksum-in-range"},
        {ReadWarning::SecondChecksum, "second-checksum"},
    };
    static_assert(std::size(kTags) == kReadWarnings, "a tag for each warning");
    std::string s;
    for (const auto& [warning, tag] : kTags) {
        if (!m.Warns(warning)) continue;
        s += std::string(" warn ") + tag;
        // The high byte named.
        if (warning == ReadWarning::RealTimeInside) s += " " + Hex(m.RealTime);
        if (warning == ReadWarning::StatusInside) s += " " + Hex(m.Status);
    }
    for (std::size_t i = 0; i < m.LengthBytes; ++i) s += (i == 0 ? " length " : " ") + Hex(m.Length[i]);
    return s;
}

const char* KindName(const ReadMessage& m) {
    if (m.Template) return "template";
    switch (m.Kind) {
        case ExclusiveKind::RolandDataSet: return "dt1";
        case ExclusiveKind::RolandRequest: return "rq1";
        case ExclusiveKind::XgParameter: return "xg";
        case ExclusiveKind::XgBulk: return "xg-bulk";
        case ExclusiveKind::Universal: return "universal";
        case ExclusiveKind::Other: return "other";
    }
    return "?";
}

std::string Several(const MessageCheck& c) {
    const MessageReading& r = c.Reading;
    std::string s = "several " + std::to_string(r.Count) + " wrong " + std::to_string(r.WrongCount());
    for (std::size_t i = 0; i < r.Mends.size() && i < 10; ++i) {
        const ChecksumMend& w = r.Mends[i];
        s += " #" + std::to_string(w.Number) + " " + (w.Insert ? "+" + Hex(w.Right) : Hex(w.Given) + ">" + Hex(w.Right));
    }
    if (r.DataSets != r.Count) s += " datasets " + std::to_string(r.DataSets);
    if (r.Ranges > 0) s += " ranges " + std::to_string(r.Ranges);
    if (r.Templates > 0) s += " templates " + std::to_string(r.Templates);
    if (r.Warned > 0) s += " warned " + std::to_string(r.Warned);
    if (r.Unframed > 0) s += " unframed " + std::to_string(r.Unframed);
    if (r.Missing > 0) s += " missing " + std::to_string(r.Missing);
    if (r.Unsure > 0) s += " unsure " + std::to_string(r.Unsure);
    return s;
}

std::string Verdict(const MessageCheck& c) {
    const ReadMessage* m = c.Subject();
    switch (c.Kind) {
        case MessageCheckKind::NoText: return "no text";
        case MessageCheckKind::TooLong: return "too long";
        case MessageCheckKind::NoMessage: return "no message";
        case MessageCheckKind::Unended: return "none";
        case MessageCheckKind::Fillable: {
            std::string s = "fill";
            for (const std::string& f : c.Fields) s += " " + (f.empty() ? std::string("-") : f);
            s += Checksum(*m) + Frame(*m) + Warnings(*m);
            if (c.MapWarns) s += " map-warns";
            if (c.Reading.Count > 1) s += " among " + std::to_string(c.Reading.Count);
            return s;
        }
        case MessageCheckKind::Unfillable: {
            if (c.UnfitBy(Unfit::Kind) || c.UnfitBy(Unfit::Template) || c.UnfitBy(Unfit::Unsure)) return KindName(*m) + Checksum(*m) + Frame(*m) + Warnings(*m);
            std::string s = "unfit";
            if (c.UnfitBy(Unfit::Device)) s += " device " + Hex(m->Device);
            if (c.UnfitBy(Unfit::Model)) s += " model " + (m->ModelSize == 1 ? Hex(m->Model) : "00 " + Hex(m->Model));
            if (c.UnfitBy(Unfit::Length)) s += " body " + std::to_string(m->BodySize);
            return s + Checksum(*m) + Frame(*m) + Warnings(*m);
        }
        case MessageCheckKind::Several: return Several(c);
    }
    return "?";
}

// The verdict in one line, so that a case states all of it.
std::string Describe(const MessageCheck& c) { return Verdict(c) + Unended(c.Reading); }

class CheckExclusiveTextTest : public testing::TestWithParam<MessageTextCase> {};

// The mend the box would offer is refused where the mended text reads otherwise.
std::string Refused(const std::string& text, const MessageCheck& c) {
    return MendReadsTheSame(text, c.Reading) ? "" : " mend refused";
}

TEST_P(CheckExclusiveTextTest, GivesVerdict) {
    const MessageCheck c = CheckExclusiveText(GetParam().text);
    EXPECT_EQ(Describe(c) + Refused(GetParam().text, c), GetParam().verdict);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckExclusiveTextTest, testing::ValuesIn(MessageTextCases()),
                         [](const testing::TestParamInfo<MessageTextCase>& p) { return p.param.name; });
INSTANTIATE_TEST_SUITE_P(Notations, CheckExclusiveTextTest, testing::ValuesIn(NotationTextCases()),
                         [](const testing::TestParamInfo<MessageTextCase>& p) { return p.param.name; });

const std::string kRight = "F0 41 10 42 12 40 00 7F 00 41 F7";
const std::string kWrong = "F0 41 10 42 12 40 00 7F 00 7F F7";

TEST(CheckExclusiveTextTest, ListsTenWrongOnesThenCountsTheRest) {
    std::string text = kRight + "\n";
    for (int i = 0; i < 12; ++i) text += kWrong + "\n";
    const MessageCheck c = CheckExclusiveText(text);
    EXPECT_EQ(Describe(c),
              "several 13 wrong 12 #2 7F>41 #3 7F>41 #4 7F>41 #5 7F>41 #6 7F>41 #7 7F>41 #8 7F>41 #9 7F>41"
              " #10 7F>41 #11 7F>41");
}

// A text of exactly size bytes: messages, the last one wrong, then blanks.
std::string TextOfSize(std::size_t size) {
    std::string text;
    while (text.size() + 2 * (kRight.size() + 1) <= size) text += kRight + "\n";
    text += kWrong;
    text.resize(size, ' ');
    return text;
}

TEST(CheckExclusiveTextTest, ReadsUpTo2MiBAndRefusesMore) {
    const std::string full = TextOfSize(kMaxMessageText);
    const int messages = static_cast<int>(kMaxMessageText / (kRight.size() + 1));
    const MessageCheck c = CheckExclusiveText(full);
    EXPECT_EQ(c.Kind, MessageCheckKind::Several);
    EXPECT_EQ(c.Reading.Count, messages);
    ASSERT_EQ(c.Reading.WrongCount(), 1);
    EXPECT_EQ(c.Reading.Mends[0].Number, messages);
    EXPECT_EQ(CheckExclusiveText(full + " ").Kind, MessageCheckKind::TooLong);
    EXPECT_EQ(CheckExclusiveText(std::string(10 * kMaxMessageText, 'F')).Kind, MessageCheckKind::TooLong);
}

TEST(CheckExclusiveTextTest, FilledFieldsGiveTheRightChecksum) {
    for (const MessageTextCase& c : MessageTextCases()) {
        const MessageCheck v = CheckExclusiveText(c.text);
        if (v.Kind != MessageCheckKind::Fillable) continue;
        const CheckSumResult sum = CalcCheckSum(v.Fields);
        EXPECT_TRUE(sum.Success) << c.name;
        EXPECT_EQ(sum.Text, FormatHexByte(v.Subject()->Right)) << c.name;
    }
}

}  // namespace
}  // namespace korvane
