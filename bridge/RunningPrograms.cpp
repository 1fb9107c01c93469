// The running checks that every platform shares.
#include "RunningPrograms.h"

#include "core/platform/NamedMutex.h"

namespace mbr {

bool zmemoRuns() {
    return platform::NamedMutex::exists("TMemoManWndMutex");
}

bool mascotHostRuns() {
    return platform::NamedMutex::exists("sakura") || platform::NamedMutex::exists("ssp") ||
           platformMascotHostRuns();
}

} // namespace mbr
