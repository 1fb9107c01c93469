// Whether a file is locked, read from the kernel's list of held locks rather than probed: a
// probe with flock() would hold the other program's lock for a moment, and that program, starting
// in that moment, would take itself for a second copy and quit.
#include "FileLock.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace platform {
namespace {

// A line of /proc/locks: "1: FLOCK  ADVISORY  WRITE 1234 fe:00:5678 0 EOF", or with "->" after
// the number for a process that waits for the lock and so does not hold it.
bool listsHeldLockOn(const std::string &line, const std::string &fileId) {
    std::istringstream fields(line);
    std::string number, kind, mode, access, pid, id;
    fields >> number >> kind;
    if (kind == "->")
        return false;
    fields >> mode >> access >> pid >> id;
    return id == fileId;
}

// The device (major:minor in two-digit hex) and inode as /proc/locks writes them.
std::string fileIdOf(const struct stat &file) {
    char device[32];
    std::snprintf(device, sizeof device, "%02x:%02x:", major(file.st_dev), minor(file.st_dev));
    return device + std::to_string(file.st_ino);
}

} // namespace

bool fileLockHeld(const std::string &path) {
    struct stat file = {};
    if (stat(path.c_str(), &file) != 0)
        return false;
    const std::string fileId = fileIdOf(file);
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
        if (listsHeldLockOn(line, fileId))
            return true;
    return false;
}

} // namespace platform
