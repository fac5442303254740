// Writes each text of the message check's case table into a file of its
// own in the first directory given, and into the second two long texts
// that the fuzzer's length ramp would not reach in a short run: its seeds.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tests/core/message_check_cases.h"
#include "tests/core/notation_cases.h"

namespace {

// The data-set message that sets the reverb macro to value, every seventh
// one with a wrong checksum.
std::vector<int> Message(int value) {
    std::vector<int> bytes = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, value};
    const int sum = 0x40 + 0x01 + 0x30 + value;
    bytes.push_back(value % 7 == 6 ? 0x00 : (128 - sum % 128) % 128);
    bytes.push_back(0xF7);
    return bytes;
}

std::string Hex(int byte, const char* digits) { return {digits[byte >> 4], digits[byte & 15]}; }

// A C array of messages, a line each, of just under 64 KiB.
std::string CArray() {
    std::string text = "static const unsigned char gs[] = {\n";
    for (int i = 0; text.size() < 65536 - 128; ++i) {
        text += "   ";
        for (const int b : Message(i % 128)) text += " 0x" + Hex(b, "0123456789abcdef") + ",";
        text += "\n";
    }
    return text + "};\n";
}

// 1 MiB of messages on one line, as a MIDI tool's hex dump gives them.
std::string LongLine() {
    std::string text;
    for (int i = 0; text.size() < (1u << 20) - 64; ++i) {
        for (const int b : Message(i % 128)) text += Hex(b, "0123456789ABCDEF") + " ";
    }
    return text;
}

bool Write(const std::string& dir, const std::string& name, const std::string& text) {
    std::ofstream out(dir + "/" + name, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: message_check_seeds DIR LONG_DIR\n";
        return 2;
    }
    int written = 0;
    for (const korvane::MessageTextCase& c : korvane::MessageTextCases()) written += Write(argv[1], c.name, c.text);
    for (const korvane::MessageTextCase& c : korvane::NotationTextCases()) written += Write(argv[1], c.name, c.text);
    written += Write(argv[2], "c-array-64k", CArray());
    written += Write(argv[2], "line-1m", LongLine());
    std::cout << written << " seeds\n";
    const std::size_t cases = korvane::MessageTextCases().size() + korvane::NotationTextCases().size();
    return written == static_cast<int>(cases) + 2 ? 0 : 1;
}
