// Every Windows mascot host creates the named mutex "sakura" or "ssp"; there is no other sign
// to look for.
#include "RunningPrograms.h"

namespace mbr {

bool platformMascotHostRuns() {
    return false;
}

} // namespace mbr
