/*
 * Turns the text of boxes and data fields into numbers, durations and dates, and back into text.
 * Numbers are read in layers: blanks are trimmed, the numeric prefix is measured, and the digits
 * are converted directly or through Qt. The time routines build on the strict reading, which
 * refuses trailing characters, while leadingNumber takes what it can and ignores the rest. No
 * state is kept between calls.
 */
#include "Helpers.h"

#include <QCoreApplication>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// ASCII digits only, unlike QChar::isDigit: plainInteger subtracts u'0' and relies on this.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Length of "[sign] digits [. digits]" at the start of text, 0 when it holds no digit.
qsizetype numberPrefixLength(QStringView text) {
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // "-12.5kg" gives 5 and ".5" gives 2; a lone "+" or "." gives 0.
    return digits ? i : 0;
}

double toDouble(QStringView number) {
    return number.toString().toDouble();
}

// A box's text as a whole number the way every time routine reads it: trimmed, empty is 0.
std::optional<qint32> wholeInt(const QString &text) {
    // "2.5" becomes 2; text with trailing letters or a value beyond 32 bits gives nullopt.
    const std::optional<double> value = wholeNumber(text);
    return value ? roundToInt32(*value) : std::nullopt;
}

} // namespace

// Pads but never cuts: 7 gives "07", 123 stays "123".
QString twoDigits(qint64 n) {
    return QString::number(n).rightJustified(2, u'0');
}

// Strips U+0020 only, so tabs and full-width blanks stay. The result is a view into the caller's
// text.
QStringView trimSpaces(QStringView text) {
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

std::optional<qint64> plainInteger(QStringView text) {
    const bool negative = !text.isEmpty() && text.front() == u'-';
    const QStringView digits = text.sliced(negative || (!text.isEmpty() && text.front() == u'+') ? 1 : 0);
    // Fifteen digits can neither overflow qint64 nor lose precision when leadingNumber turns the
    // value into a double.
    if (digits.isEmpty() || digits.size() > 15 || !std::all_of(digits.begin(), digits.end(), isDigit))
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : digits)
        value = value * 10 + (c.unicode() - u'0');
    return negative ? -value : value;
}

// "12abc" gives 12 and "abc" gives 0, so the caller cannot tell a real zero from text without a
// number.
double leadingNumber(QStringView text) {
    text = trimSpaces(text);
    const qsizetype len = numberPrefixLength(text);
    if (len == 0)
        return 0.0;
    // Data files are almost all short whole numbers: read those without building a string.
    const QStringView number = text.first(len);
    if (const std::optional<qint64> whole = plainInteger(number))
        return double(*whole);
    return toDouble(number);
}

// Here the whole text must be a number, though not an integer: "1.5" gives 1.5, "12abc" gives
// nullopt.
std::optional<double> wholeNumber(QStringView text) {
    const QStringView trimmed = trimSpaces(text);
    if (trimmed.isEmpty())
        return 0.0;
    if (numberPrefixLength(trimmed) != trimmed.size())
        return std::nullopt;
    return toDouble(trimmed);
}

std::optional<qint32> roundToInt32(double value) {
    const double rounded = std::nearbyint(value); // the default rounding mode sends halves to even
    // Written as a negated range test so that NaN, for which every comparison is false, is refused
    // too.
    if (!(rounded >= std::numeric_limits<qint32>::min() && rounded <= std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint32(rounded);
}

// Fills out with views into text, which must outlive them. "a,,b" split at commas gives three
// fields, "a," gives one and an empty text none. When capacity runs out, the fields found so far
// stay valid and fits turns false.
qsizetype splitFields(QStringView text, QChar delimiter, QStringView *out, qsizetype capacity, bool &fits) {
    fits = true;
    qsizetype count = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        // A plain search: indexOf's set-up costs more than the few characters of a data field.
        const qsizetype end = std::find(text.begin() + start, text.end(), delimiter) - text.begin();
        if (count >= capacity) {
            fits = false;
            break;
        }
        if (end == text.size()) {
            out[count++] = text.sliced(start);
            break;
        }
        out[count++] = text.sliced(start, end - start);
        start = end + 1; // a delimiter at the very end opens no further field
    }
    return count;
}

// The size of fields on entry is the number of columns accepted. Slots beyond count are emptied,
// surplus columns are dropped with a false result, and an empty text returns before fields is
// touched.
bool SplitText(const QString &text, QStringList &fields, qint32 &count, QChar delimiter) {
    count = 0;
    if (text.isEmpty())
        return false;
    QVarLengthArray<QStringView, 32> views(fields.size());
    bool fits = false;
    count = qint32(splitFields(text, delimiter, views.data(), views.size(), fits));
    for (qsizetype i = 0; i < fields.size(); ++i)
        fields[i] = i < count ? views[i].toString() : QString();
    return fits;
}

// With placeholder "%1" and replacement "A", "%1%1" gives "A%1". The search moves through the
// template and not the result, so a placeholder inside the replacement is not expanded.
QString ReplaceText(const QString &templ, const QString &placeholder, const QString &replacement) {
    const QStringView text = trimSpaces(templ);
    QString result;
    qsizetype pos = 0;
    while (pos < text.size()) {
        // The character right after a replacement is copied as it is, never taken as the start of
        // a placeholder: a placeholder written twice in a row is replaced only once.
        if (!placeholder.isEmpty() && text.sliced(pos).startsWith(placeholder)) {
            result += replacement;
            pos += placeholder.size();
        }
        if (pos < text.size())
            result += text[pos];
        ++pos;
    }
    return result;
}

// Boxes are not limited to 59: 90 minutes alone give 5400. Unreadable text and totals beyond 32
// bits both give 0.
qint32 getSec(const QString &hours, const QString &minutes, const QString &seconds) {
    const std::optional<qint32> h = wholeInt(hours), m = wholeInt(minutes), s = wholeInt(seconds);
    if (!h || !m || !s)
        return 0;
    // Summed in 64 bits because 596524 hours already exceed the 32-bit range.
    const qint64 total = qint64(*h) * 3600 + qint64(*m) * 60 + *s;
    if (total < std::numeric_limits<qint32>::min() || total > std::numeric_limits<qint32>::max())
        return 0;
    return qint32(total);
}

// Hours are not wrapped at 24: 90000 gives 25, 0, 0, and 3725 gives 1, 2, 5.
bool getTimeFromSec(qint32 total, qint32 &hours, qint32 &minutes, qint32 &seconds) {
    hours = total / 3600;
    minutes = (total / 60) % 60;
    seconds = total % 60;
    return true;
}

bool getDate(LocalDateTime now, const QString &hours, const QString &minutes, const QString &seconds,
             LocalDateTime &result) {
    const std::optional<qint32> h = wholeInt(hours), m = wholeInt(minutes), s = wholeInt(seconds);
    if (!h || !m || !s || *h < 0 || *h > 23 || *m < 0 || *m > 59 || *s < 0 || *s > 59)
        return false;
    result = now.startOfDay().addWallSeconds(qint64(*h) * 3600 + *m * 60 + *s);
    // Picks the next occurrence: 07:00 asked for at 08:00 means tomorrow, while a time equal to
    // now stays today.
    if (result < now)
        result = result.addDays(1);
    return true;
}

bool getDate2(const QString &year, const QString &month, const QString &day, const QString &hours,
              const QString &minutes, const QString &seconds, LocalDateTime &result) {
    const std::optional<qint32> y = wholeInt(year), mo = wholeInt(month), d = wholeInt(day);
    const std::optional<qint32> h = wholeInt(hours), mi = wholeInt(minutes), s = wholeInt(seconds);
    if (!y || !mo || !d || !h || !mi || !s)
        return false;
    // An empty box reads as 0, so an empty hour means midnight but an empty year, month or day
    // fails here. On failure result is left as it was.
    if (*y < 1980 || *y > 9999 || *mo < 1 || *mo > 12 || *d < 1 || *d > 31 || *h < 0 || *h > 23 || *mi < 0 ||
        *mi > 59 || *s < 0 || *s > 59)
        return false;
    result = LocalDateTime::fromParts(*y, *mo, *d, *h, *mi, *s);
    return true;
}

void TextBoxPlusMinus2(QString &hours, QString &minutes, QString &seconds, const QString &unit, qint32 step) {
    const qint32 total = getSec(hours, minutes, seconds);
    // With no positive total there is nothing to carry, so only the box named by unit changes and
    // the others keep their text.
    if (total < 1) {
        QString *box = unit == u"H" ? &hours : unit == u"M" ? &minutes : unit == u"S" ? &seconds : nullptr;
        if (!box)
            return;
        // The lenient reading lets a box holding "5x" step up to 6.
        const qint64 value = roundToInt32(leadingNumber(*box)).value_or(0) + qint64(step);
        *box = QString::number(std::max<qint64>(value, 0));
        return;
    }
    const qint64 unitSeconds = unit == u"H" ? 3600 : unit == u"M" ? 60 : unit == u"S" ? 1 : 0;
    // Stepping the total carries across boxes: 1:00:00 with unit "M" and step -1 is 3600 - 60 =
    // 3540, shown as 0, 59, 0. An unknown unit adds nothing but still rewrites the boxes in normal
    // form.
    const qint64 sum = std::clamp<qint64>(total + unitSeconds * step, 0, std::numeric_limits<qint32>::max());
    qint32 h, m, s;
    getTimeFromSec(qint32(sum), h, m, s);
    hours = QString::number(h);
    minutes = QString::number(m);
    seconds = QString::number(s);
}

// Returns what follows the first point when that is at least two characters: "3.14" gives "14",
// while "3.1" and "3" come back unchanged.
QString CutDecimal(const QString &text) {
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0 && text.size() - point - 1 >= 2)
        return text.mid(point + 1);
    return text;
}

// 3725 gives 01, 02 and 05 before the three unit words; hours grow past two digits instead of
// turning into days.
QString formatDuration(qint64 seconds) {
    return twoDigits(seconds / 3600) + QCoreApplication::translate("Helpers", "時間 ") +
           twoDigits(seconds / 60 % 60) + QCoreApplication::translate("Helpers", "分 ") +
           twoDigits(seconds % 60) + QCoreApplication::translate("Helpers", "秒");
}
