// The system's clock, asked from several threads at once as the exchanges and the start-up load
// ask it beside the GUI thread.
#include "core/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

LocalDateTime localNow() {
    const QDateTime local = QDateTime::currentDateTime();
    return LocalDateTime::fromWallSecondsSinceEpoch(local.toSecsSinceEpoch() + local.offsetFromUtc());
}

TEST(SystemClock, ThreadsAskingAtOnceEachReadTheLocalTime) {
    const SystemClock clock;
    std::vector<std::thread> askers;
    std::vector<qint64> worstGap(4, 0);
    for (std::size_t t = 0; t < worstGap.size(); ++t)
        askers.emplace_back([&clock, &gap = worstGap[t]] {
            for (int i = 0; i < 2000; ++i)
                gap = std::max(gap, std::abs(clock.now().secsTo(localNow())));
        });
    for (std::thread &asker : askers)
        asker.join();
    for (const qint64 gap : worstGap)
        EXPECT_LE(gap, 1);
}

} // namespace
