// A local wall-clock date-time with whole seconds, as the data files write it
// ("YYYY/MM/DD hh:mm:ss"). Held as plain calendar arithmetic so that comparing, reading and
// writing a hundred thousand of them costs no time-zone look-ups; only adding an elapsed duration
// asks the system's time zone, so 90 minutes across a daylight-saving change stay 90 minutes.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <compare>
#include <optional>

class LocalDateTime {
  public:
    LocalDateTime() = default;

    // Calendar arithmetic: a day past the end of the month runs on into the next one.
    static LocalDateTime fromParts(int year, int month, int day, int hour, int minute, int second);
    static LocalDateTime fromQDateTime(const QDateTime &local);
    // Seconds since 1970-01-01 00:00:00 counted on the wall clock (UTC seconds plus the offset).
    static LocalDateTime fromWallSecondsSinceEpoch(qint64 seconds) { return LocalDateTime(seconds); }
    // Accepts "YYYY/MM/DD hh:mm:ss" (also one-digit month, day and time fields, or no time part).
    static std::optional<LocalDateTime> parse(QStringView text);

    QString toString() const;
    QDateTime toQDateTime() const;

    // Real elapsed seconds, through the system's time zone.
    LocalDateTime addElapsedSeconds(qint64 seconds) const;
    // Wall-clock arithmetic, for rules stated on the clock face ("one minute early", "tomorrow").
    LocalDateTime addWallSeconds(qint64 seconds) const { return LocalDateTime(secs_ + seconds); }
    LocalDateTime addDays(int days) const { return LocalDateTime(secs_ + qint64(days) * 86400); }

    int year() const;
    int month() const;
    int day() const;
    int hour() const { return int(secondOfDay() / 3600); }
    int minute() const { return int(secondOfDay() / 60 % 60); }
    int second() const { return int(secondOfDay() % 60); }
    LocalDateTime startOfDay() const { return LocalDateTime(secs_ - secondOfDay()); }

    // Seconds from this to other on the wall clock.
    qint64 secsTo(LocalDateTime other) const { return other.secs_ - secs_; }

    auto operator<=>(const LocalDateTime &) const = default;

  private:
    explicit LocalDateTime(qint64 secs) : secs_(secs) {}
    qint64 secondOfDay() const;

    qint64 secs_ = 0; // seconds since 1970-01-01 00:00:00 on the wall clock
};
