#include "core/message_read.h"

#include "core/message_mend.h"
#include "core/message_scan.h"

namespace korvane {
namespace {

// The mend a message gets, if any: its wrong checksum's digits replaced,
// or its missing checksum inserted after its last data token.
bool MendOf(const ReadMessage& m, const scan::FinalToken& last, int number, ChecksumMend& mend) {
    if (!m.Mendable || !(m.Missing() || m.Wrong())) return false;
    const ScannedToken& t = last.Token;
    mend.Decimal = t.Notation == ByteNotation::Decimal;
    mend.Escape = t.Notation == ByteNotation::BytesLiteral;
    mend.Right = static_cast<std::uint8_t>(m.Right);
    mend.Number = number;
    if (m.Missing()) {
        mend.Insert = true;
        mend.Offset = t.Offset + t.Length;
        mend.Notation = t.Notation;
        mend.TokenLength = static_cast<std::uint8_t>(t.Length);
        mend.SeparatorLength = static_cast<std::uint32_t>(t.Offset - last.Before);
        mend.Lower = last.AllLower || mend.Escape;
        return true;
    }
    std::size_t length = 0;
    DigitsOfToken(t.Notation, t.Offset, t.Length, mend.Offset, length);
    mend.Length = static_cast<std::uint8_t>(length);
    mend.Given = static_cast<std::uint8_t>(m.Given);
    mend.Lower = last.Lower || mend.Escape;
    return true;
}

// Folds each message, where the text mended by its own mends would place
// it, into one number: a sum of one mix per message, so that messages do
// not wait on each other (the number keeps their order).
class ShapeSink final : public scan::MessageSink {
public:
    ShapeSink(std::string_view text, ReadingShape& shape) : text_(text), s_(shape) {}

    void Message(const ReadMessage& m, const scan::FinalToken& last, std::size_t offset) override {
        const int number = ++s_.Count;
        const std::size_t begin = offset + shift_;
        ChecksumMend mend;
        const bool mended = MendOf(m, last, number, mend);
        if (mended) {
            ++s_.Mends;
            shift_ += MendedCharacters(text_, mend).size() - mend.Length;
        }
        const FinalByte final = mended ? FinalByte::Checksum : m.Final;
        const std::uint64_t what = static_cast<std::uint64_t>(m.Kind) | static_cast<std::uint64_t>(final) << 4 |
                                   std::uint64_t{m.Range} << 8 | std::uint64_t{m.Template} << 9 |
                                   std::uint64_t{m.NoStart} << 10 | static_cast<std::uint64_t>(m.Right) << 12 |
                                   std::uint64_t{m.Warnings} << 20 | std::uint64_t{m.BodySize} << 32;
        const std::uint64_t end = last.Token.Offset + last.Token.Length + shift_;
        const std::uint64_t where = std::uint64_t{begin} << 32 ^ end ^ static_cast<std::uint64_t>(number) << 52;
        const std::uint64_t v = (where * 0x9E3779B97F4A7C15ULL) ^ (what * 0xC2B2AE3D27D4EB4FULL);
        s_.Shape += v ^ (v >> 31);
    }

    void Unended(std::size_t offset) override { s_.Unended += 1 + (offset + shift_) * 0x9E3779B97F4A7C15ULL; }

private:
    std::string_view text_;
    ReadingShape& s_;
    std::size_t shift_ = 0;  // characters the mends so far add (or take: a decimal 128 mended to 0)
};

// Counts every message, keeps the first ones and every mend.
class ReadSink final : public scan::MessageSink {
public:
    ReadSink(std::string_view text, MessageReading& reading)
        : lines_(text), r_(reading), shape_(text, reading.Shape) {}

    void Message(const ReadMessage& m, const scan::FinalToken& last, std::size_t offset) override {
        shape_.Message(m, last, offset);
        const int number = ++r_.Count;
        const bool keep = r_.Messages.size() < kKeptMessages;
        const bool dataSet = m.Kind == ExclusiveKind::RolandDataSet;
        if (dataSet && ++r_.DataSets == 1) Keep(r_.DataSet, m, number, offset);
        if (keep) Keep(r_.Messages.emplace_back(), m, number, offset);
        r_.Ranges += m.Range ? 1 : 0;
        r_.Templates += m.Template ? 1 : 0;
        r_.Unframed += m.NoStart ? 1 : 0;
        r_.Warned += m.Warnings != 0 ? 1 : 0;
        r_.Unsure += m.Final == FinalByte::Unsure ? 1 : 0;
        r_.Missing += m.Missing() ? 1 : 0;
        bool wrong = false;
        if (m.HasChecksum && m.RightKnown && !m.Template && m.Final == FinalByte::Checksum) {
            ++r_.Checked;
            wrong = m.Given != m.Right;
            r_.Wrong += wrong ? 1 : 0;
        }
        if (!wrong && m.Final == FinalByte::Checksum) return;
        ChecksumMend mend;
        if (MendOf(m, last, number, mend)) r_.Mends.push_back(mend);
    }

    void Unended(std::size_t offset) override {
        shape_.Unended(offset);
        ++r_.UnendedCount;
        if (static_cast<int>(r_.UnendedLines.size()) < kListedUnended) r_.UnendedLines.push_back(lines_.LineOf(offset));
    }

private:
    void Keep(ReadMessage& kept, const ReadMessage& m, int number, std::size_t offset) {
        kept = m;
        kept.Number = number;
        kept.Line = lines_.LineOf(offset);
    }

    LineCounter lines_;
    MessageReading& r_;
    ShapeSink shape_;  // the reading's shape, in the same pass
};

}  // namespace

MessageReading ReadExclusiveText(std::string_view text) {
    MessageReading reading;
    reading.Messages.reserve(kKeptMessages);
    ReadSink sink(text, reading);
    ScanMessages(text, sink);
    return reading;
}

ReadingShape ShapeExclusiveText(std::string_view text) {
    ReadingShape shape;
    ShapeSink sink(text, shape);
    ScanMessages(text, sink);
    return shape;
}

}  // namespace korvane
