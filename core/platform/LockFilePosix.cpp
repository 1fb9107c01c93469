// The lock file with open-file-description locks (Linux 3.15 and later).
#include "LockFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

// The whole file, however long it grows; l_pid must be 0 for an open-file-description lock.
struct flock wholeFile(short type) {
    struct flock range = {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = 0;
    range.l_len = 0;
    return range;
}

} // namespace

LockFile::~LockFile() {
    release();
}

LockResult LockFile::take(const std::string &path) {
    release();
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return LockResult::Unavailable;
    struct flock range = wholeFile(F_WRLCK);
    if (fcntl(fd, F_OFD_SETLK, &range) != 0) {
        const bool heldElsewhere = errno == EAGAIN || errno == EACCES;
        close(fd);
        return heldElsewhere ? LockResult::HeldElsewhere : LockResult::Unavailable;
    }
    fd_ = fd;
    return LockResult::Taken;
}

void LockFile::release() {
    if (fd_ < 0)
        return;
    close(fd_); // the lock goes with the last descriptor of its open file
    fd_ = -1;
}

bool LockFile::held() const {
    return fd_ >= 0;
}

} // namespace platform
