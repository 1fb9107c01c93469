// Small routines shared by many parts of the program.
#pragma once

#include "core/LocalDateTime.h"

#include <QString>
#include <QStringList>
#include <optional>

// Splits text at every delimiter into fields (at most fields.size() of them; entries past the
// last field become empty). False for an empty text or when the fields do not fit.
bool SplitText(const QString &text, QStringList &fields, qint32 &count, QChar delimiter);
// The splitting under SplitText, on views: stores at most capacity fields and returns how many;
// fits turns false when the text holds more.
qsizetype splitFields(QStringView text, QChar delimiter, QStringView *out, qsizetype capacity, bool &fits);
QString ReplaceText(const QString &templ, const QString &placeholder, const QString &replacement);
qint32 getSec(const QString &hours, const QString &minutes, const QString &seconds);
bool getTimeFromSec(qint32 total, qint32 &hours, qint32 &minutes, qint32 &seconds);
bool getDate(LocalDateTime now, const QString &hours, const QString &minutes, const QString &seconds,
             LocalDateTime &result);
bool getDate2(const QString &year, const QString &month, const QString &day, const QString &hours,
              const QString &minutes, const QString &seconds, LocalDateTime &result);
// The step buttons' arithmetic on the texts of the hours, minutes and seconds boxes.
void TextBoxPlusMinus2(QString &hours, QString &minutes, QString &seconds, const QString &unit, qint32 step);
QString CutDecimal(const QString &text);

// The text without the spaces (U+0020) at its ends. Tabs, line breaks and ideographic spaces are
// part of a text: the one trimming rule of typed texts, templates, replies and data columns.
QStringView trimSpaces(QStringView text);
// The whole text as "[sign] digits" (at most 15 of them); nullopt for anything else.
std::optional<qint64> plainInteger(QStringView text);
// The number at the start of text, after any spaces (sign, digits, fraction); 0 when there is
// none. Every "number at the start of a text" of the program is read here.
double leadingNumber(QStringView text);
// The whole text, spaces trimmed, as a number; nullopt when it is not one. Empty text is 0.
std::optional<double> wholeNumber(QStringView text);
// Nearest integer, halves to the even neighbour; nullopt outside the 32-bit range.
std::optional<qint32> roundToInt32(double value);
// At least two digits, with a leading zero.
QString twoDigits(qint64 n);
// Hours, "時間 ", minutes, "分 ", seconds, "秒", each at least two digits.
QString formatDuration(qint64 seconds);
