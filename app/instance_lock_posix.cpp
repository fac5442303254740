// Linux: flock on a file in a directory only this user can write to. The
// kernel drops the lock with the last descriptor, so a crash frees it too.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "app/instance_lock.h"

namespace korvane {
namespace {

// A directory descriptor that is ours alone: a real directory (no link),
// owned by this user, writable by nobody else. -1 otherwise.
int OpenPrivateDir(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (fstat(fd, &st) != 0 || st.st_uid != geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// $XDG_RUNTIME_DIR, or else a directory of this user's own under /tmp,
// made with mode 0700 (an existing one is checked, never trusted).
int OpenLockDir() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/') {
        const int fd = OpenPrivateDir(runtime);
        if (fd >= 0) return fd;
    }
    const std::string fallback = "/tmp/korvane-" + std::to_string(geteuid());
    if (mkdir(fallback.c_str(), 0700) != 0 && errno != EEXIST) return -1;
    return OpenPrivateDir(fallback);
}

}  // namespace

InstanceLock::InstanceLock(const std::string& name) {
    const int dir = OpenLockDir();
    if (dir < 0) return;
    const std::string file = name + "lock";
    // flock needs no write access: a file made read-only (a restore, a
    // chmod) locks all the same. O_NONBLOCK: a FIFO or a device put at the
    // lock path must not hold the start in open(); anything but a regular
    // file is no lock at all.
    const int fd = openat(dir, file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    close(dir);
    if (fd < 0) return;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Acquired;
        handle_ = fd;
        return;
    }
    state_ = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
    close(fd);
}

InstanceLock::~InstanceLock() {
    if (handle_ >= 0) close(static_cast<int>(handle_));
}

}  // namespace korvane
