#include "DataFile.h"

#include "core/CodePage.h"
#include "core/DataText.h"
#include "core/Files.h"
#include "core/Helpers.h"

#include <QFile>

#include <limits>

bool DataColumns::split(QStringView line, qsizetype limit) {
    bool fits = false;
    count_ = splitFields(line, u'\t', columns_.data(), limit, fits);
    return fits && count_ > 0;
}

QStringView DataColumns::text(qsizetype n) const {
    return n <= count_ ? trimSpaces(columns_[n - 1]) : QStringView();
}

std::optional<qint32> DataColumns::number(qsizetype n) const {
    // Nearly every number column is a plain integer: read those without going through a double.
    const QStringView t = text(n);
    if (const std::optional<qint64> whole = plainInteger(t)) {
        if (*whole < std::numeric_limits<qint32>::min() || *whole > std::numeric_limits<qint32>::max())
            return std::nullopt;
        return qint32(*whole);
    }
    return roundToInt32(leadingNumber(t));
}

std::optional<LocalDateTime> DataColumns::dateTime(qsizetype n) const {
    return LocalDateTime::parse(text(n));
}

DataFileRead readDataFile(AppContext &ctx, const QString &fileName, qsizetype columnLimit,
                          const std::function<bool(const DataColumns &)> &onRecord) {
    const QString path = ctx.filePath(fileName);
    if (!FileExists(path))
        return DataFileRead::Missing;
    const auto fail = [&] {
        ctx.filesToKeep.insert(fileName, KeptBecause::Unreadable);
        return DataFileRead::Failed;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail();

    // Piece by piece, so that neither the whole file nor its whole text is ever held at once.
    constexpr qint64 pieceSize = 64 * 1024;
    CodePageDecoder decoder;
    DataColumns columns;
    QString text;
    QString withoutCr;
    bool linesSkipped = false;
    for (bool atEnd = false; !atEnd;) {
        const QByteArray piece = file.read(pieceSize);
        if (file.error() != QFile::NoError)
            return fail();
        atEnd = file.atEnd();
        text += decoder.decode(piece);
        // The file is read as if it ended with a line end: a last line without one counts like
        // any other, and a lead byte cut off by the file's end shows as undecodable.
        if (atEnd)
            text += decoder.decode("\n");
        qsizetype start = 0;
        for (qsizetype lf = text.indexOf(u'\n'); lf >= 0; start = lf + 1, lf = text.indexOf(u'\n', start)) {
            QStringView line = QStringView(text).sliced(start, lf - start);
            // Every line ends in CR LF: the CR at its end goes without copying the line.
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (line.contains(u'\r')) {
                withoutCr = line.toString().remove(u'\r');
                line = withoutCr;
            }
            if (!columns.split(line, columnLimit)) {
                linesSkipped = linesSkipped || !line.isEmpty();
                continue;
            }
            if (!onRecord(columns))
                return fail();
        }
        text.remove(0, start); // the unfinished line waits for the next piece
    }
    // The write at shutdown would lose the skipped lines and turn undecodable bytes into others.
    if (linesSkipped)
        ctx.filesToKeep.insert(fileName, KeptBecause::Unreadable);
    else if (decoder.hasError())
        ctx.filesToKeep.insert(fileName, KeptBecause::Undecodable);
    return DataFileRead::Complete;
}

void DataLines::separate() {
    if (lineStarted_)
        content_ += u'\t';
    lineStarted_ = true;
}

DataLines &DataLines::text(QStringView value) {
    separate();
    const qsizetype from = content_.size();
    content_ += value;
    for (qsizetype i = from; i < content_.size(); ++i)
        if (breaksRecord(content_[i]))
            content_[i] = u' ';
    return *this;
}

DataLines &DataLines::number(qint32 value) {
    separate();
    content_ += QString::number(value);
    return *this;
}

DataLines &DataLines::dateTime(LocalDateTime value) {
    separate();
    content_ += value.toString();
    return *this;
}

void DataLines::endRecord() {
    content_ += QStringLiteral("\r\n");
    lineStarted_ = false;
}

bool keepAsideBeforeWrite(AppContext &ctx, const QString &fileName) {
    const QString path = ctx.filePath(fileName);
    const auto kept = ctx.filesToKeep.constFind(fileName);
    if (kept != ctx.filesToKeep.cend() && QFile::exists(path)) {
        if (!keepCopyBeside(path, *kept, ctx.clock.now()))
            return false;
        ctx.filesToKeep.erase(kept);
    }
    return true;
}

bool writeDataFile(AppContext &ctx, const QString &fileName, const DataLines &lines) {
    return keepAsideBeforeWrite(ctx, fileName) &&
           saveFileAtomically(ctx.filePath(fileName), toCodePage(lines.content()));
}
