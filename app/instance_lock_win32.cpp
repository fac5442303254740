// Windows: a named mutex, created in one step. Whether the name existed is
// decided by the creation itself, so two copies started at once cannot
// both run. The handle is held until the process ends.
#include <string>

#include "app/instance_lock.h"
// windows.h too.
#include "gui/win32/text.h"

namespace korvane {

using gui::native::win32::Widen;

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
