// POSIX named mutex: the LockFile on "NAME.lock" in the per-user runtime folder.
#include "NamedMutex.h"

#include "FileLock.h"

#include <cstdlib>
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

NamedMutex::~NamedMutex() = default;

// Read from the kernel's list of locks: opening the file to ask would, on closing it, drop every
// classic record lock (lockf, fcntl F_SETLK) that the asking process holds on it.
bool NamedMutex::exists(const std::string &name) {
    return isPlainName(name) && fileLockHeld(lockPath(name));
}

bool NamedMutex::create(const std::string &name) {
    release();
    return isPlainName(name) && lock_.take(lockPath(name)) == LockResult::Taken;
}

void NamedMutex::release() {
    lock_.release();
}

bool NamedMutex::held() const {
    return lock_.held();
}

} // namespace platform
