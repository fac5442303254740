// The built Korvane.exe (KORVANE_EXE, a path of the build machine) as a
// Windows path: Wine shows the Unix root as drive Z:.
#pragma once

#include <string>

inline std::wstring ProgramPath() {
    std::wstring path;
    for (const char c : std::string(KORVANE_EXE)) path += c == '/' ? L'\\' : static_cast<wchar_t>(c);
    return path.rfind(L"\\", 0) == 0 ? L"Z:" + path : path;
}
