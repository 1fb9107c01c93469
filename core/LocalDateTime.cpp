/*
 * Converts between calendar fields, text and one count of wall-clock seconds, secs_. fromParts
 * turns a date into a day number through daysFromCivil; the date getters and toString go back
 * through civilFromDays. parse checks each field before it calls fromParts, which checks none.
 * addElapsedSeconds goes through QDateTime and back.
 */
#include "LocalDateTime.h"

namespace {

constexpr qint64 secsPerDay = 86400;

// Rounds down where / rounds toward zero, so that a time before 1970 falls in its own day:
// floorDiv(-1, 86400) is -1, not 0.
qint64 floorDiv(qint64 a, qint64 b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a proleptic Gregorian date (months outside 1..12 are normalised).
qint64 daysFromCivil(qint64 y, qint64 m, qint64 d) {
    y += floorDiv(m - 1, 12);
    m = m - 12 * floorDiv(m - 1, 12);
    // The year is counted from March, so a leap day comes last in it and shifts no other day.
    y -= m <= 2;
    const qint64 era = floorDiv(y, 400);
    const qint64 yoe = y - era * 400;
    const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 era is 4 and doe is 135080, and 4 * 146097 + 135080 - 719468 is 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year, month, day;
};

Civil civilFromDays(qint64 z) {
    z += 719468;
    const qint64 era = floorDiv(z, 146097);
    const qint64 doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term keeps day 146096, the last of
    // an era, in year 399 instead of 400.
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the March-based year, so they belong to the next calendar year.
    return {int(yoe + era * 400 + (m <= 2)), m, d};
}

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

// Reads 1..maxDigits ASCII digits at pos; -1 when there is none.
int readNumber(QStringView text, qsizetype &pos, int maxDigits) {
    int value = 0;
    int digits = 0;
    // A digit beyond maxDigits stays unread and makes the caller's next check fail, as the 3 in
    // "2024/123/1" does.
    while (pos < text.size() && digits < maxDigits && text[pos] >= u'0' && text[pos] <= u'9') {
        value = value * 10 + (text[pos].unicode() - u'0');
        ++pos;
        ++digits;
    }
    return digits ? value : -1;
}

bool expect(QStringView text, qsizetype &pos, char16_t c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

void putDigits(char16_t *&out, int value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char16_t(u'0' + value % 10);
        value /= 10;
    }
    out += width;
}

} // namespace

LocalDateTime LocalDateTime::fromParts(int year, int month, int day, int hour, int minute, int second) {
    return LocalDateTime(daysFromCivil(year, month, day) * secsPerDay + qint64(hour) * 3600 +
                         qint64(minute) * 60 + second);
}

LocalDateTime LocalDateTime::fromQDateTime(const QDateTime &local) {
    const QDateTime wall = local.toLocalTime();
    const QDate d = wall.date();
    const QTime t = wall.time();
    return fromParts(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

std::optional<LocalDateTime> LocalDateTime::parse(QStringView text) {
    qsizetype pos = 0;
    const int year = readNumber(text, pos, 4);
    if (year < 100 || !expect(text, pos, u'/'))
        return std::nullopt;
    const int month = readNumber(text, pos, 2);
    // The month must be in range before daysInMonth uses it as a table index; a missing number,
    // -1, fails here too.
    if (month < 1 || month > 12 || !expect(text, pos, u'/'))
        return std::nullopt;
    const int day = readNumber(text, pos, 2);
    if (day < 1 || day > daysInMonth(year, month))
        return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    if (pos < text.size()) {
        if (!expect(text, pos, u' '))
            return std::nullopt;
        hour = readNumber(text, pos, 2);
        if (hour < 0 || hour > 23 || !expect(text, pos, u':'))
            return std::nullopt;
        minute = readNumber(text, pos, 2);
        if (minute < 0 || minute > 59)
            return std::nullopt;
        // Seconds are optional, hours and minutes are not: "2024/2/29 7:05" is read as 07:05:00.
        if (expect(text, pos, u':')) {
            second = readNumber(text, pos, 2);
            if (second < 0 || second > 59)
                return std::nullopt;
        }
        if (pos != text.size())
            return std::nullopt;
    }
    return fromParts(year, month, day, hour, minute, second);
}

QString LocalDateTime::toString() const {
    const Civil c = civilFromDays(floorDiv(secs_, secsPerDay));
    // Starts uninitialised, so the digits and separators below must fill exactly 19 places.
    QString out(19, Qt::Uninitialized);
    char16_t *p = reinterpret_cast<char16_t *>(out.data());
    putDigits(p, c.year, 4);
    *p++ = u'/';
    putDigits(p, c.month, 2);
    *p++ = u'/';
    putDigits(p, c.day, 2);
    *p++ = u' ';
    putDigits(p, hour(), 2);
    *p++ = u':';
    putDigits(p, minute(), 2);
    *p++ = u':';
    putDigits(p, second(), 2);
    return out;
}

QDateTime LocalDateTime::toQDateTime() const {
    return QDateTime(QDate(year(), month(), day()), QTime(hour(), minute(), second()));
}

LocalDateTime LocalDateTime::addElapsedSeconds(qint64 seconds) const {
    // Where 02:00 jumps to 03:00, 01:30 plus 3600 seconds gives 03:30.
    return fromQDateTime(toQDateTime().addSecs(seconds));
}

int LocalDateTime::year() const {
    return civilFromDays(floorDiv(secs_, secsPerDay)).year;
}
int LocalDateTime::month() const {
    return civilFromDays(floorDiv(secs_, secsPerDay)).month;
}
int LocalDateTime::day() const {
    return civilFromDays(floorDiv(secs_, secsPerDay)).day;
}
qint64 LocalDateTime::secondOfDay() const {
    // Stays within 0..86399 before 1970 too: a secs_ of -1 gives 86399, which is 23:59:59.
    return secs_ - floorDiv(secs_, secsPerDay) * secsPerDay;
}
