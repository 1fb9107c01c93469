// The one source of "now" for the whole program, so tests can set and advance time.
#pragma once

#include "LocalDateTime.h"

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
};

class SystemClock final : public Clock {
public:
    LocalDateTime now() const override { return LocalDateTime::fromQDateTime(QDateTime::currentDateTime()); }
};
