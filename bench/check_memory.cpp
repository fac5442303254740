// How much one Ctrl+Shift+V's core work (the reading, the verdict, the box
// text and the mended text) grows the peak resident memory on the worst
// 2 MiB texts: each case in a process of its own, its peak reset once the
// text is made. Prints one JSON object a line: the case, the growth and
// the text's own size in KiB, the baseline a copy of the text costs.
#include <unistd.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "bench/midi_file_bench.h"
#include "core/message_check.h"
#include "core/message_mend.h"
#include "core/midi_file.h"
#include "ui/file_check_box.h"
#include "ui/message_check_box.h"

namespace {

constexpr std::size_t kSize = 2 * 1024 * 1024;

long PeakKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// Up to kSize bytes of part after head, then tail.
std::string Fill(const std::string& head, const std::string& part, const std::string& tail) {
    std::string text = head;
    text.reserve(kSize);
    while (text.size() + part.size() + tail.size() <= kSize) text += part;
    return text + tail;
}

std::string Case(const std::string& name) {
    if (name == "begun message, no F7") return Fill("F0 41 10 42 12 ", "00 ", "");
    if (name == "one message of 700,000 bytes") return Fill("F0 41 10 42 12 40 00 00 ", "00 ", "40 F7");
    if (name == "95,325 short wrong messages") return Fill("", "F04110421240007F0000F7", "");
    return Fill("", "{0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x00, 0x00}, // reverb\n", "");
}

void Measure(const std::string& name) {
    const std::string text = Case(name);
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak from here on
    const long before = PeakKiB();
    const korvane::MessageCheck check = korvane::CheckExclusiveText(text);
    const std::string box = korvane::MessageCheckText(check);
    const std::string mended = korvane::MendExclusiveText(text, check.Reading);
    const long after = PeakKiB();
    std::printf("{\"case\": \"%s\", \"growth_kib\": %ld, \"text_kib\": %zu, \"box\": %zu, \"mended\": %zu}\n",
                name.c_str(), after - before, text.size() / 1024, box.size(), mended.size());
}

// The whole of Ctrl+Shift+V with Yes, in the order ui/clipboard_check.cpp
// takes and gives up its parts: the text read, the check and its box; the
// text read again and compared; the first text given up, the mended text
// made, the reading and the second text given up; the mended text copied
// once more, as the clipboard takes its own copy. kept: the same with
// everything held to the end, as before.
long MeasureYes(const std::string& made, bool giveUp) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = PeakKiB();
    std::string first = made;
    korvane::MessageCheck check = korvane::CheckExclusiveText(first);
    std::string box = korvane::MessageCheckText(check);
    if (giveUp) box = std::string();
    std::string second = made;
    const bool same = second == first;
    if (giveUp) first = std::string();
    std::string mended = korvane::MendExclusiveText(second, check.Reading);
    if (giveUp) {
        check = korvane::MessageCheck();
        second = std::string();
    }
    const std::string clipboard = mended;
    const long after = PeakKiB();
    return same && !clipboard.empty() ? after - before : -1;
}

void MeasureYesCase(const std::string& name) {
    const std::string text = Case(name);
    const long kept = MeasureYes(text, false);
    const long growth = MeasureYes(text, true);
    std::printf("{\"case\": \"with Yes, %s\", \"growth_kib\": %ld, \"text_kib\": %zu, \"kept_kib\": %ld}\n",
                name.c_str(), growth, text.size() / 1024, kept);
}

// The file check with Yes: the file's bytes as read, the reading, the box
// and the copy's mend (made in the bytes read); against the file's size.
void MeasureFile() {
    const std::vector<std::uint8_t> made = korvane::bench::MakeMidiFile();
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = PeakKiB();
    std::vector<std::uint8_t> bytes = made;  // as ReadUserFile reads it
    const korvane::MidiFileReading reading = korvane::ReadMidiFile(bytes);
    const std::string box = korvane::FileCheckText("setup.mid", reading, true);
    korvane::MendMidiFile(bytes, reading);
    const long after = PeakKiB();
    std::printf("{\"case\": \"file check with Yes, 10 MiB MIDI file\", \"file\": true, \"growth_kib\": %ld, "
                "\"text_kib\": %zu, \"box\": %zu}\n",
                after - before, made.size() / 1024, box.size());
}

}  // namespace

int main() {
    for (const char* name : {"begun message, no F7", "one message of 700,000 bytes", "95,325 short wrong messages",
                             "2 MiB of short lists without F0"}) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            Measure(name);
            std::fflush(stdout);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
    }
    std::fflush(stdout);
    if (const pid_t child = fork(); child == 0) {
        MeasureYesCase("95,325 short wrong messages");
        std::fflush(stdout);
        _exit(0);
    } else {
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
    }
    std::fflush(stdout);
    if (const pid_t child = fork(); child == 0) {
        MeasureFile();
        std::fflush(stdout);
        _exit(0);
    } else {
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
    }
    return 0;
}
