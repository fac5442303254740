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

// $XDG_RUNTIME_DIR; where that is not set (su, sudo, services), the
// runtime directory a login session of this user has, /run/user/<uid>;
// else a directory of this user's own under /tmp, made with mode 0700 (an
// existing one is checked, never trusted).
int OpenLockDir() {
    const std::string uid = std::to_string(geteuid());
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string session = runtime && runtime[0] == '/' ? runtime : "/run/user/" + uid;
    const int fd = OpenPrivateDir(session);
    if (fd >= 0) return fd;
    const std::string fallback = "/tmp/korvane-" + uid;
    if (mkdir(fallback.c_str(), 0700) != 0 && errno != EEXIST) return -1;
    return OpenPrivateDir(fallback);
}

// What stands at name in dir, opened to be locked: a regular file (made
// when nothing is there and create is set) or a directory; -1 for anything
// else. A link is never followed; a FIFO or a device must not hold the
// start in open(). flock needs no write access: a file made read-only (a
// restore, a chmod) locks all the same.
int OpenLockable(int dir, const std::string& name, bool create) {
    const int made = create ? O_CREAT : 0;
    int fd = openat(dir, name.c_str(), O_RDONLY | made | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EISDIR) fd = openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (fstat(fd, &st) == 0 && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))) return fd;
    close(fd);
    return -1;
}

// The places, the same for every copy: when something that cannot be
// locked stands at one (a FIFO, a link, a socket, a file this user may not
// read), every copy passes it by alike, and nothing of the user's is
// removed. Such an obstacle may go away while a copy runs on a later
// place, so a start looks at every place, not only up to the first it can
// lock.
constexpr int kLockPlaces = 3;

std::string PlaceName(const std::string& name, int place) {
    std::string path = name + "lock";
    if (place > 0) {
        path += '.';
        path += std::to_string(place + 1);
    }
    return path;
}

// What a look at one place found.
enum class Place { Obstacle, Locked, HeldElsewhere };

// Locks the place at name (made there only when create is set); fd is the
// locked descriptor when Locked.
Place TryPlace(int dir, const std::string& name, bool create, int& fd) {
    fd = OpenLockable(dir, name, create);
    if (fd < 0) return Place::Obstacle;  // with create unset: also nothing there, which nobody holds
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return Place::Locked;
    const bool held = errno == EWOULDBLOCK;
    close(fd);
    fd = -1;
    return held ? Place::HeldElsewhere : Place::Obstacle;
}

}  // namespace

// Every place is tried in the same order: a copy that runs holds one, and
// any later start reaches it while it still holds the places before. The
// first place locked is kept; the later ones are only looked at (no file is
// made there) and let go. None lockable: the copy runs without a lock.
InstanceLock::InstanceLock(const std::string& name) {
    const int dir = OpenLockDir();
    if (dir < 0) return;
    int kept = -1;
    for (int place = 0; place < kLockPlaces; ++place) {
        int fd = -1;
        const Place found = TryPlace(dir, PlaceName(name, place), kept < 0, fd);
        if (found == Place::HeldElsewhere) {
            state_ = State::HeldElsewhere;
            break;
        }
        if (found != Place::Locked) continue;
        if (kept < 0) {
            kept = fd;
        } else {
            close(fd);
        }
    }
    close(dir);
    if (state_ == State::HeldElsewhere) {
        if (kept >= 0) close(kept);
        return;
    }
    if (kept < 0) return;
    state_ = State::Acquired;
    handle_ = kept;
}

InstanceLock::~InstanceLock() {
    if (handle_ >= 0) close(static_cast<int>(handle_));
}

}  // namespace korvane
