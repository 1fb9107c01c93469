// A clock that tests set and advance by hand.
#pragma once

#include "core/Clock.h"

class ManualClock final : public Clock {
  public:
    explicit ManualClock(LocalDateTime start = LocalDateTime::fromParts(2014, 7, 2, 9, 0, 0)) : now_(start) {}

    LocalDateTime now() const override { return now_; }
    void set(LocalDateTime t) { now_ = t; }
    void advance(qint64 seconds) { now_ = now_.addWallSeconds(seconds); }

  private:
    LocalDateTime now_;
};
