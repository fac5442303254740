#include "core/message_read.h"

#include <gtest/gtest.h>

#include <string>

#include "core/hex_byte.h"

namespace korvane {
namespace {

// A message's kept bytes in hex, a name's place as "..".
std::string Bytes(const ReadMessage& m) {
    std::string s;
    for (std::size_t i = 0; i < m.Kept; ++i) {
        if (i > 0) s += ' ';
        s += m.Slots[i] ? std::string("..") : FormatHexByte(m.Bytes[i]);
    }
    return s;
}

TEST(ReadExclusiveTextTest, KeepsTheBytesTheFrameAndTheLines) {
    const MessageReading r = ReadExclusiveText(
        "F0 41 11 45 12 10 00 00 48 65 6C 6C 6F 20 F7\r\n"
        "41 10 42 12 40 00 00 40 80 F7\r"
        "new byte[] {0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x3a, 0x05}\n"
        "SysEx=$F0,$41,(DeviceNumber),$42,$12,{$40,(_CH),$15,(_D)},$F7;");
    ASSERT_EQ(r.Count, 4);
    ASSERT_EQ(r.Messages.size(), 4u);
    const ReadMessage& a = r.Messages[0];
    EXPECT_EQ(Bytes(a), "F0 41 11 45 12 10 00 00 48 65 6C 6C 6F 20");
    EXPECT_EQ(a.Size, 15u);
    EXPECT_EQ(a.Device, 0x11);
    EXPECT_EQ(a.Model, 0x45);
    EXPECT_EQ(a.BodyBegin, 5u);
    EXPECT_EQ(a.BodySize, 8u);
    EXPECT_EQ(a.Given, 0x20);
    EXPECT_EQ(a.Right, 0x7C);
    // The display's letters may be fewer: the final byte may be a letter.
    EXPECT_EQ(a.Final, FinalByte::Unsure);
    EXPECT_EQ(a.RightIfData, 0x5C);
    EXPECT_EQ(a.Line, 1);
    const ReadMessage& b = r.Messages[1];
    EXPECT_EQ(Bytes(b), "F0 41 10 42 12 40 00 00 40 80");
    EXPECT_TRUE(b.NoStart);
    EXPECT_FALSE(b.NoEnd);
    EXPECT_EQ(b.Line, 2);
    const ReadMessage& c = r.Messages[2];
    EXPECT_TRUE(c.NoStart && c.NoEnd);
    EXPECT_EQ(c.Line, 3);
    EXPECT_EQ(c.Notation, ByteNotation::ZeroX);
    EXPECT_EQ(c.Final, FinalByte::Data);  // an address and one byte: no checksum
    const ReadMessage& d = r.Messages[3];
    EXPECT_EQ(Bytes(d), "F0 41 .. 42 12 40 .. 15 ..");
    EXPECT_TRUE(d.Range && d.Template && !d.RightKnown && !d.HasChecksum);
    EXPECT_EQ(d.Line, 4);
    EXPECT_EQ(r.Checked, 1);
    EXPECT_EQ(r.WrongCount(), 1);
    EXPECT_EQ(r.Unsure, 1);
    EXPECT_EQ(r.Missing, 1);
}

TEST(ReadExclusiveTextTest, TellsWhereBegunMessagesStand) {
    const MessageReading r = ReadExclusiveText(
        "line 1\n  F0 41 10 42 12 40 x\n\nF0 41 10 42 12 40 00 F0 41 10 42 12 40 00 7F 00 41 F7\r"
        "F0 41 10 42 12 40 00 7F 00 41");
    EXPECT_EQ(r.Count, 1);
    EXPECT_EQ(r.UnendedCount, 3);
    EXPECT_EQ(r.UnendedLines, (std::vector<int>{2, 4, 5}));
}

// What is kept does not grow with the text: the first messages whole,
// every wrong checksum as a place, and the one data set.
TEST(ReadExclusiveTextTest, KeepsTheFirstMessagesAndEveryWrongChecksum) {
    std::string text = "F0 7E 7F 09 01 F7\n";
    for (int i = 0; i < 1000; ++i) text += "F0 41 10 42 12 40 00 7F 00 00 F7\n";
    const MessageReading r = ReadExclusiveText(text);
    EXPECT_EQ(r.Count, 1001);
    EXPECT_EQ(r.Messages.size(), kKeptMessages);
    EXPECT_EQ(r.DataSets, 1000);
    ASSERT_EQ(r.Mends.size(), 1000u);
    EXPECT_EQ(r.Mends.back().Number, 1001);
    EXPECT_EQ(r.Mends.back().Offset, text.rfind("00 F7"));
}

TEST(ReadExclusiveTextTest, KeepsTheFirstBytesOfALongMessage) {
    std::string text = "F0 41 10 42 12 40 00 00";
    for (int i = 0; i < 100000; ++i) text += " 00";
    text += " 40 F7";
    const MessageReading r = ReadExclusiveText(text);
    ASSERT_EQ(r.Count, 1);
    EXPECT_EQ(r.Messages[0].Kept, kKeptBytes);
    EXPECT_EQ(r.Messages[0].Size, 100010u);
    EXPECT_EQ(r.Messages[0].BodySize, 100003u);
    EXPECT_EQ(r.Messages[0].Right, 0x40);
    EXPECT_EQ(r.WrongCount(), 0);
}

// F7 ends a list without F0 and lets the next one begin, on the same line.
TEST(ReadExclusiveTextTest, ReadsEveryListOfA2MiBLine) {
    const std::string wrong = "41 10 42 12 40 00 7F 00 42 F7 ";
    std::string text;
    while (text.size() + wrong.size() <= 2 * 1024 * 1024) text += wrong;
    const int count = static_cast<int>(text.size() / wrong.size());
    const MessageReading r = ReadExclusiveText(text);
    EXPECT_EQ(count, 69905);
    EXPECT_EQ(r.Count, count);
    EXPECT_EQ(r.WrongCount(), count);
    EXPECT_EQ(r.Unframed, count);
}

TEST(ReadExclusiveTextTest, NamesKnownMessages) {
    const MessageReading r = ReadExclusiveText(
        "F0 7E 7F 09 01 F7 F0 7E 10 09 02 F7 F0 7E 7F 09 03 F7 F0 43 10 4C 00 00 7E 00 F7 F0 7F 7F 04 01 00 7F F7 "
        "F0 7F 7F 04 02 00 40 F7 F0 7F 7F 04 03 00 40 F7 F0 7F 7F 04 04 00 40 F7 F0 7E 7F 06 01 F7 F0 7E 7F 0A 01 F7");
    const KnownMessage known[] = {KnownMessage::GmSystemOn,       KnownMessage::GmSystemOff,
                                  KnownMessage::Gm2SystemOn,      KnownMessage::XgSystemOn,
                                  KnownMessage::MasterVolume,     KnownMessage::MasterBalance,
                                  KnownMessage::MasterFineTuning, KnownMessage::MasterCoarseTuning,
                                  KnownMessage::IdentityRequest,  KnownMessage::None};
    ASSERT_EQ(r.Messages.size(), std::size(known));
    for (std::size_t i = 0; i < std::size(known); ++i) EXPECT_EQ(r.Messages[i].Known, known[i]) << i;
}

}  // namespace
}  // namespace korvane
