// Whether the outside programs run, told by the signs each of them leaves while it runs.
#pragma once

namespace mbr {

// ZMemo creates the named mutex "TMemoManWndMutex".
bool zmemoRuns();

// Mascot hosts create the named mutex "sakura" or "ssp"; hosts of the platform that leave
// another sign count as well.
bool mascotHostRuns();

// The platform's own sign of a running mascot host (MascotHostPosix.cpp, MascotHostWin.cpp).
bool platformMascotHostRuns();

} // namespace mbr
