#include "core/platform/WallClockJumps.h"

// Without a way to hear of a set clock, the program's wake-ups at least once a minute catch it.
namespace platform {

WallClockJumps::WallClockJumps() = default;
WallClockJumps::~WallClockJumps() = default;

void WallClockJumps::rearm() {}

} // namespace platform
