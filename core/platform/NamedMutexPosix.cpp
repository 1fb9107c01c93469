// POSIX named mutex: a lock file in the per-user runtime folder, held with flock.
#include "NamedMutex.h"

#include "FileLock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Names come from the program itself, but a name with a separator would address another folder.
bool isPlainName(const std::string &name) {
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

std::string runtimeFolder() {
    if (const char *xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg)
        return xdg;
    std::string folder = "/tmp/runtime-" + std::to_string(getuid());
    mkdir(folder.c_str(), 0700); // an existing folder is fine
    return folder;
}

std::string lockPath(const std::string &name) {
    return runtimeFolder() + "/" + name + ".lock";
}

} // namespace

NamedMutex::~NamedMutex() {
    release();
}

bool NamedMutex::exists(const std::string &name) {
    return isPlainName(name) && fileLockHeld(lockPath(name));
}

bool NamedMutex::create(const std::string &name) {
    release();
    if (!isPlainName(name))
        return false;
    const int fd = open(lockPath(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // exists() in another process holds the lock for a moment while it looks; only a lock that
    // outlasts a few tries belongs to a real holder.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return true;
        }
        if (errno != EWOULDBLOCK)
            break;
        usleep(2000);
    }
    close(fd);
    return false;
}

void NamedMutex::release() {
    if (fd_ < 0)
        return;
    // The file stays: removing it would let a second process lock a different inode.
    flock(fd_, LOCK_UN);
    close(fd_);
    fd_ = -1;
}

bool NamedMutex::held() const {
    return fd_ >= 0;
}

} // namespace platform
