// Runs a test in a given time zone (for daylight-saving changes) and restores the one before.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char *zone) : saved_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone() {
        if (saved_.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", saved_);
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone &) = delete;
    ScopedTimeZone &operator=(const ScopedTimeZone &) = delete;

  private:
    QByteArray saved_;
};
