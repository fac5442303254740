// Windows: a named mutex, created in one step. Whether the name existed is
// decided by the creation itself, so two copies started at once cannot
// both run. The handle is held until the process ends.
#include <windows.h>

#include <string>

#include "app/instance_lock.h"

namespace korvane {
namespace {

std::wstring Widen(const std::string& s) {
    std::wstring out(s.size() + 1, L'\0');
    const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), out.data(),
                                      static_cast<int>(out.size()));
    out.resize(static_cast<std::size_t>(n > 0 ? n : 0));
    return out;
}

}  // namespace

InstanceLock::InstanceLock(const std::string& name) {
    const HANDLE mutex = CreateMutexW(nullptr, FALSE, Widen(name).c_str());
    const DWORD error = GetLastError();
    if (mutex) {
        handle_ = reinterpret_cast<std::intptr_t>(mutex);
        state_ = error == ERROR_ALREADY_EXISTS ? State::HeldElsewhere : State::Acquired;
        return;
    }
    // A mutex of that name made by a more privileged copy of ours cannot be
    // opened, but it is there; any other failure: run on without a lock.
    state_ = error == ERROR_ACCESS_DENIED ? State::HeldElsewhere : State::Unavailable;
}

InstanceLock::~InstanceLock() {
    if (handle_ != -1) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace korvane
