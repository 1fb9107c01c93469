// The one source of "now" for the whole program, so tests can set and advance time.
#pragma once

#include "core/LocalDateTime.h"

#include <atomic>

class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
};

class SystemClock final : public Clock {
  public:
    // Twenty ticks a second ask for the time: the offset from UTC is looked up once a minute, the
    // granularity of every daylight-saving change, instead of at every call. Any thread may ask:
    // the minute and its offset are kept together in one atomic word.
    LocalDateTime now() const override {
        const qint64 utc = QDateTime::currentSecsSinceEpoch();
        const qint64 minute = utc / 60;
        qint64 cached = cache_.load(std::memory_order_relaxed);
        if (cached >> 32 != minute) {
            cached = minute << 32 | quint32(QDateTime::fromSecsSinceEpoch(utc).offsetFromUtc());
            cache_.store(cached, std::memory_order_relaxed);
        }
        return LocalDateTime::fromWallSecondsSinceEpoch(utc + qint32(quint32(cached)));
    }

  private:
    // The minute since the epoch in the high half, its offset in seconds in the low half; no
    // minute is -1.
    mutable std::atomic<qint64> cache_{qint64(-1) << 32};
};
