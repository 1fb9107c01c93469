// The one reader and the one writer of every data file: text in the Japanese code page, one
// record a line, columns separated by TAB, lines ended by CR LF.
#pragma once

#include "data/AppContext.h"

#include <QStringView>
#include <array>
#include <functional>
#include <optional>

// The columns of one line, as views into the decoded file.
class DataColumns {
  public:
    static constexpr qsizetype wideLimit = 21;   // norvane.dat and nvlog.dat
    static constexpr qsizetype narrowLimit = 11; // the other files

    // Splits line at every TAB; false when it is empty or holds more than limit columns.
    bool split(QStringView line, qsizetype limit);

    // Column n (1-based), spaces trimmed (trimSpaces); empty when the line lacks it.
    QStringView text(qsizetype n) const;
    // The number at the start of column n, rounded halves to even; nullopt outside 32 bits.
    std::optional<qint32> number(qsizetype n) const;
    std::optional<LocalDateTime> dateTime(qsizetype n) const;

    // False when writing back what the record took from the line would lose something: a
    // non-blank column past the last one read, or a number column that is not just its number.
    bool writtenBackWhole() const;

  private:
    std::array<QStringView, wideLimit> columns_{};
    qsizetype count_ = 0;
    // What the record has taken from the line so far, noted by the readers above.
    mutable qsizetype columnsRead_ = 0;
    mutable bool numberChanged_ = false;
};

enum class DataFileRead { Missing, Complete, Failed };

// Hands every usable line to onRecord, which returns false when the line cannot be taken; that
// ends the read as Failed. CR LF, LF and a CR alone each end a line. A file that failed, had lines
// skipped for too many columns, held more in a line than its record took, or holds bytes the code
// page cannot decode is remembered, so that shutdown keeps a copy of it.
DataFileRead readDataFile(AppContext &ctx, const QString &fileName, qsizetype columnLimit,
                          const std::function<bool(const DataColumns &)> &onRecord);

// Builds the text of a data file, one record at a time.
class DataLines {
  public:
    // TAB, CR and LF would split a line or a column; they are stored as blanks.
    DataLines &text(QStringView value);
    DataLines &number(qint32 value);
    DataLines &dateTime(LocalDateTime value);
    void endRecord();

    const QString &content() const { return content_; }

  private:
    void separate();

    QString content_;
    bool lineStarted_ = false;
};

// Before the first write over a file that ctx.filesToKeep names: keeps a copy of it beside it as
// "<name>.unreadable-<date>-<time>" or "<name>.undecodable-<date>-<time>". False when that copy
// cannot be made: the file must then not be written.
bool keepAsideBeforeWrite(AppContext &ctx, const QString &fileName);

// Writes the file atomically. A file remembered at start-up is first kept beside it as
// "<name>.unreadable-<date>-<time>" or "<name>.undecodable-<date>-<time>"; when that copy cannot
// be made nothing is written.
bool writeDataFile(AppContext &ctx, const QString &fileName, const DataLines &lines);
