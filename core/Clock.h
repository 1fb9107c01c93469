// The one source of "now" for the whole program, so tests can set and advance time.
#pragma once

#include "core/LocalDateTime.h"

class Clock {
  public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
};

class SystemClock final : public Clock {
  public:
    // Twenty ticks a second ask for the time: the offset from UTC is looked up once a minute, the
    // granularity of every daylight-saving change, instead of at every call.
    LocalDateTime now() const override {
        const qint64 utc = QDateTime::currentSecsSinceEpoch();
        if (utc / 60 != offsetMinute_) {
            offsetMinute_ = utc / 60;
            offset_ = QDateTime::fromSecsSinceEpoch(utc).offsetFromUtc();
        }
        return LocalDateTime::fromWallSecondsSinceEpoch(utc + offset_);
    }

  private:
    mutable qint64 offsetMinute_ = -1;
    mutable int offset_ = 0;
};
