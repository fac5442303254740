// The per-user lock that keeps a second copy of the program from running.
// Taken atomically; freed by the system when the process ends, however it
// ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvane {

// The program's built-in executable name, which names the lock: the name
// of the file actually started does not matter.
inline constexpr std::string_view kExecutableName = "Korvane.exe";

// The executable name cut after its first '.', the dot kept: "Korvane.".
std::string LockName(std::string_view executableName);

class InstanceLock {
public:
    enum class State {
        Acquired,     // this copy is the one that runs
        HeldElsewhere,  // another copy runs
        Unavailable,  // no lock could be had: run on without one
    };

    explicit InstanceLock(const std::string& name);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    bool AnotherCopyRuns() const { return state_ == State::HeldElsewhere; }

private:
    State state_ = State::Unavailable;
    std::intptr_t handle_ = -1;  // a descriptor or a HANDLE, by platform
};

}  // namespace korvane
