// The flock probe shared by the named mutexes and the running checks of the bridge library.
#include "FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

bool fileLockHeld(const std::string &path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // flock locks belong to the open file description, so a probe on a fresh descriptor also
    // sees a lock that this very process holds.
    const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(fd); // releases the probe's lock if it got one
    return held;
}

} // namespace platform
