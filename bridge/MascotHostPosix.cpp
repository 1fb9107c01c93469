// ninix-aya, the mascot host of Linux desktops, creates no named mutex. While it runs it holds
// flock(LOCK_EX | LOCK_NB) on "~/.ninix/.lock" (Ruby's File#flock, "~" from $HOME), and it
// leaves the file behind when it ends, so only the lock tells.
#include "RunningPrograms.h"

#include "core/platform/FileLock.h"

#include <cstdlib>
#include <string>

namespace mbr {

bool platformMascotHostRuns() {
    const char *home = std::getenv("HOME");
    return home && *home && platform::fileLockHeld(std::string(home) + "/.ninix/.lock");
}

} // namespace mbr
