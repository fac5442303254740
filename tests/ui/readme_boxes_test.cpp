// Every box the README shows (an indented block with Japanese in it) is
// what the text function gives for the input the README names: a row of
// kExamples each, and no block without its row.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/message_check.h"
#include "core/midi_file.h"
#include "ui/file_check_box.h"
#include "ui/message_check_box.h"
#include "ui/parameter_box.h"

namespace korvane {
namespace {

struct Example {
    const char* name;
    std::function<std::string()> text;  // lines joined by CR LF
};

std::string Check(const std::string& clipboard) { return MessageCheckText(CheckExclusiveText(clipboard)); }

// The file check's box for one of the MIDI fixtures the tests write.
std::string CheckFile(const std::string& name) {
    std::ifstream in(std::string(KORVANE_MIDI_FIXTURES) + "/" + name, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return FileCheckText(name, ReadMidiFile(bytes), true);
}

const Example kExamples[] = {
    {"RangeThenAByte", [] { return Check("@SYSEX F0H 41H 10H 42H 12H [ 40H 00H 7FH 00H ] 41H F7H"); }},
    {"SetupBlock",
     [] { return Check("F0 7E 7F 09 01 F7 F0 41 10 42 12 40 00 7F 00 41 F7 F0 43 10 4C 00 00 7E 00 F7"); }},
    {"WrongInACLine",
     [] {
         return Check("static const unsigned char reverb[] = { 0xf0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x04, "
                      "0x00, 0xf7 }; // Hall 2");
     }},
    {"FamiliesSetupBlock",
     [] {
         return Check("F0 7E 7F 09 01 F7\nF0 41 10 42 12 40 00 7F 00 41 F7\nF0 43 10 4C 02 01 00 01 00 F7\n"
                      "F0 43 10 4C 08 09 07 02 F7\nF0 7F 7F 04 05 01 01 01 01 01 00 04 F7\n"
                      "F0 41 10 16 12 10 00 16 64 76 F7\nF0 42 30 19 12 F7");
     }},
    {"FileWithWrongChecksums", [] { return CheckFile("format0.mid"); }},
    {"MissingChecksum", [] { return Check("F0 41 10 42 12 40 00 7F 00 F7"); }},
    {"F1UseForRhythmPart", [] { return ParameterText({"40", "1A", "15", "02", "", "", ""}); }},
    {"F1Ng", [] { return ParameterText({"40", "00", "5", "80", "", "", ""}); }},
    {"ThreeDataSets",
     [] {
         return Check("F0 41 10 42 12 40 00 7F 00 41 F7\nF0 41 10 42 12 40 10 15 01 1A F7\n"
                      "F0 41 10 42 12 40 01 30 08 07 F7");
     }},
};

bool Japanese(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xE3; });
}

// The README's indented blocks that hold Japanese, indent taken off, lines
// joined by CR LF.
std::vector<std::string> Blocks() {
    std::ifstream in(std::filesystem::path(KORVANE_SOURCE_DIR) / "README.md");
    std::vector<std::string> blocks;
    std::vector<std::string> lines;
    bool blankBefore = true;
    const auto end = [&] {
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        std::string block;
        for (const std::string& l : lines) block += (block.empty() ? "" : "\r\n") + l;
        if (Japanese(block)) blocks.push_back(block);
        lines.clear();
    };
    for (std::string line; std::getline(in, line);) {
        const bool indented = line.rfind("    ", 0) == 0;
        if (indented && (blankBefore || !lines.empty())) {
            lines.push_back(line.substr(4));
        } else if (line.empty() && !lines.empty()) {
            lines.push_back("");
        } else if (!lines.empty()) {
            end();
        }
        blankBefore = line.empty();
    }
    end();
    return blocks;
}

TEST(ReadmeBoxes, EveryBoxShownIsTheTextFunctions) {
    const std::vector<std::string> blocks = Blocks();
    std::vector<bool> matched(blocks.size(), false);
    for (const Example& e : kExamples) {
        const std::string text = e.text();
        const auto found = std::find(blocks.begin(), blocks.end(), text);
        EXPECT_NE(found, blocks.end()) << e.name << ": the README shows no box of\n" << text;
        if (found != blocks.end()) matched[static_cast<std::size_t>(found - blocks.begin())] = true;
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_TRUE(matched[i]) << "a box of the README with no row here:\n" << blocks[i];
    }
}

}  // namespace
}  // namespace korvane
