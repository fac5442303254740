// The parts of the MIDI file reading that its container pass
// (core/midi_file.cpp) and its track pass (core/midi_track.cpp) share.
// Internal to the reading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/message_reader.h"
#include "core/midi_file.h"

namespace korvane {
namespace midi {

// A System Exclusive message put together from one piece or more (an F0
// event and the F7 events that continue it), named by the text check's
// rules once it ends.
class MessageBuilder {
public:
    bool Open() const { return open_; }
    // F0 at place.Offset.
    void Begin(const MidiPlace& place);
    // The bytes after F0, the closing F7 left out; the first at offset.
    void Append(std::span<const std::uint8_t> bytes, std::size_t offset);
    // The F7 came: the message is named and counted.
    void Finish(MidiFileReading& reading);
    // No F7 came: counted as a message begun without it.
    void Abandon(MidiFileReading& reading);

private:
    void Keep(MidiFileReading& reading, const ReadMessage& message, bool faulty, bool unended);

    scan::Draft draft_;
    ReadMessage named_;  // what the message is, made anew for each
    MidiPlace place_;
    std::size_t lastOffset_ = 0;  // of the last byte appended: the checksum once F7 follows
    int highByte_ = -1;           // the first byte of 80 or more appended
    bool open_ = false;
};

void AddFault(MidiFileReading& reading, MidiFault fault, int track, std::size_t offset, int byte = 0);

// Reads the events of one MTrk chunk, file[begin, end). cutByFile: the
// chunk ran past the end of the file, which is already said, so an event
// or a size cut at its end is not said again.
void ReadTrack(MidiFileReading& reading, std::span<const std::uint8_t> file, std::size_t begin, std::size_t end,
               int track, bool cutByFile);

}  // namespace midi
}  // namespace korvane
