#include "core/platform/WallClockJumps.h"

#include <cstdint>
#include <ctime>
#include <limits>
#include <sys/timerfd.h>
#include <unistd.h>

namespace platform {

// A timer on the wall clock that would expire only in the far future: its descriptor turns
// readable (with ECANCELED) as soon as anyone sets the clock.
WallClockJumps::WallClockJumps() : fd_(timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC)) {
    rearm();
}

WallClockJumps::~WallClockJumps() {
    if (fd_ >= 0)
        close(fd_);
}

void WallClockJumps::rearm() {
    if (fd_ < 0)
        return;
    std::uint64_t expirations = 0;
    [[maybe_unused]] const ssize_t cleared = read(fd_, &expirations, sizeof expirations);
    itimerspec farFuture{};
    farFuture.it_value.tv_sec = std::numeric_limits<time_t>::max();
    if (timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &farFuture, nullptr) != 0) {
        close(fd_);
        fd_ = -1;
    }
}

} // namespace platform
