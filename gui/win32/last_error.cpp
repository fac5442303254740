// The report of a failed system call, for every part of the Win32 backend
// (backend.h).
// backend.h first: it brings windows.h in without its MessageBox macro.
#include "gui/win32/backend.h"

#include <cstdio>
#include <string>

#include "gui/forms.h"

namespace gui::native::win32 {

void LogLastError(const char* call) {
    const DWORD error = GetLastError();
    wchar_t* buffer = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string reason = buffer ? Narrow(buffer) : std::string();
    if (buffer) LocalFree(buffer);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
    const std::string line = Application->Program().Name + ": " + call + " failed, error " + std::to_string(error) +
                             ": " + reason + "\n";
    OutputDebugStringW(Widen(line).c_str());
    std::fputs(line.c_str(), stderr);
}

}  // namespace gui::native::win32
