// Writes each text of the message check's case table into a file of its
// own in the directory given: the fuzzer's seeds.
#include <fstream>
#include <iostream>
#include <string>

#include "tests/core/message_check_cases.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: message_check_seeds DIR\n";
        return 2;
    }
    int written = 0;
    for (const korvane::MessageTextCase& c : korvane::MessageTextCases()) {
        std::ofstream out(std::string(argv[1]) + "/" + c.name, std::ios::binary);
        out.write(c.text.data(), static_cast<std::streamsize>(c.text.size()));
        if (out) ++written;
    }
    std::cout << written << " seeds\n";
    return written == static_cast<int>(korvane::MessageTextCases().size()) ? 0 : 1;
}
