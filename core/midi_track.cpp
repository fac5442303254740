// The events of one MTrk chunk: delta times, running status, meta events
// and the System Exclusive events whose messages the reading names.
#include "core/data_set.h"
#include "core/midi_build.h"

namespace korvane {
namespace midi {
namespace {

constexpr int kMeta = 0xFF;
constexpr int kEscape = 0xF7;  // an F7 event: a continued message, or bytes sent as they are
constexpr int kEndOfTrack = 0x2F;
constexpr int kTimeSignature = 0x58;
constexpr int kStatusBit = 0x80;
constexpr int kMaxQuantityBytes = 4;

// The data bytes a channel message carries after its status.
std::size_t DataBytes(int status) {
    const int kind = status >> 4;
    return kind == 0xC || kind == 0xD ? 1 : 2;
}

class TrackReader {
public:
    TrackReader(MidiFileReading& r, std::span<const std::uint8_t> file, std::size_t begin, std::size_t end, int track,
                bool cutByFile)
        : r_(r), file_(file), pos_(begin), end_(end), track_(track), cutByFile_(cutByFile) {}

    void Run() {
        while (pos_ < end_ && Event()) {
        }
        if (builder_.Open()) builder_.Abandon(r_);
    }

private:
    bool Fault(MidiFault fault, std::size_t at, int byte = 0) {
        const bool cutShort = fault == MidiFault::EventCut || fault == MidiFault::SizePastTrack;
        if (!(cutShort && cutByFile_)) AddFault(r_, fault, track_, at, byte);
        return false;
    }

    // A variable-length quantity at pos_; false, with the fault said, when
    // it is cut or too long.
    bool Quantity(std::uint32_t& value) {
        value = 0;
        const std::size_t at = pos_;
        for (int i = 0; i < kMaxQuantityBytes; ++i) {
            if (pos_ >= end_) return Fault(MidiFault::EventCut, at);
            const std::uint8_t b = file_[pos_++];
            value = (value << 7) | (b & 0x7F);
            if ((b & kStatusBit) == 0) return true;
        }
        return Fault(MidiFault::LongQuantity, at);
    }

    // The size of a System Exclusive or meta event and its data, [pos_, pos_ + size).
    bool Sized(std::size_t eventAt, std::span<const std::uint8_t>& data) {
        std::uint32_t size = 0;
        if (!Quantity(size)) return false;
        if (size > end_ - pos_) return Fault(MidiFault::SizePastTrack, eventAt);
        data = file_.subspan(pos_, size);
        pos_ += size;
        return true;
    }

    bool Event() {
        const std::size_t at = pos_;
        std::uint32_t delta = 0;
        if (!Quantity(delta)) return false;
        tick_ += delta;
        if (pos_ >= end_) return Fault(MidiFault::EventCut, at);
        const std::size_t statusAt = pos_;
        const int b = file_[pos_];
        if (b == kExclusiveStart || b == kEscape) return Exclusive(b, statusAt);
        if (b == kMeta) return Meta(statusAt);
        if (b >= kExclusiveStart) return Fault(MidiFault::BadStatus, statusAt, b);
        if (b >= kStatusBit) {
            status_ = b;
            ++pos_;
        } else if (status_ == 0) {
            return Fault(MidiFault::NoStatus, statusAt, b);
        }
        // Running status holds across meta and System Exclusive events.
        const std::size_t n = DataBytes(status_);
        for (std::size_t i = 0; i < n; ++i, ++pos_) {
            if (pos_ >= end_ || (file_[pos_] & kStatusBit) != 0) return Fault(MidiFault::EventCut, statusAt);
        }
        return true;
    }

    bool Meta(std::size_t at) {
        ++pos_;
        if (pos_ >= end_) return Fault(MidiFault::EventCut, at);
        const int type = file_[pos_++];
        std::span<const std::uint8_t> data;
        if (!Sized(at, data)) return false;
        if (type == kTimeSignature && data.size() >= 2) {
            r_.Signatures.push_back({track_, tick_, data[0], data[1]});
        }
        return type != kEndOfTrack;
    }

    // An F0 event begins a message, ended when its data ends in F7 and
    // else continued by the F7 events after it; an F7 event that continues
    // nothing is an escape, a message when its data begins with F0.
    bool Exclusive(int status, std::size_t at) {
        ++pos_;
        std::span<const std::uint8_t> data;
        if (!Sized(at, data)) return false;
        std::size_t from = pos_ - data.size();
        if (status == kExclusiveStart) {
            if (builder_.Open()) builder_.Abandon(r_);
            builder_.Begin({track_, tick_, at});
        } else if (!builder_.Open()) {
            if (data.empty() || data[0] != kExclusiveStart) return true;
            builder_.Begin({track_, tick_, from});
            data = data.subspan(1);
            ++from;
            const bool ended = !data.empty() && data.back() == kEscape;
            builder_.Append(ended ? data.first(data.size() - 1) : data, from);
            ended ? builder_.Finish(r_) : builder_.Abandon(r_);
            return true;
        }
        const bool ended = !data.empty() && data.back() == kEscape;
        builder_.Append(ended ? data.first(data.size() - 1) : data, from);
        if (ended) builder_.Finish(r_);
        return true;
    }

    MidiFileReading& r_;
    std::span<const std::uint8_t> file_;
    std::size_t pos_;
    std::size_t end_;
    int track_;
    bool cutByFile_;
    std::uint64_t tick_ = 0;
    int status_ = 0;
    MessageBuilder builder_;
};

}  // namespace

void ReadTrack(MidiFileReading& r, std::span<const std::uint8_t> file, std::size_t begin, std::size_t end, int track,
               bool cutByFile) {
    TrackReader(r, file, begin, end, track, cutByFile).Run();
}

}  // namespace midi
}  // namespace korvane
