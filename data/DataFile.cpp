#include "DataFile.h"

#include "core/CodePage.h"
#include "core/DataText.h"
#include "core/Files.h"
#include "core/Helpers.h"

#include <QFile>

#include <limits>

namespace {

QString backupName(const QString &path, LocalDateTime now) {
    const QString stamp = now.toString().remove(u'/').remove(u':').replace(u' ', u'-');
    QString name = path + QStringLiteral(".unreadable-") + stamp;
    for (int n = 2; QFile::exists(name); ++n)
        name = path + QStringLiteral(".unreadable-") + stamp + u'-' + QString::number(n);
    return name;
}

} // namespace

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
        ctx.unreadableFiles.insert(fileName);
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
    while (!file.atEnd()) {
        const QByteArray piece = file.read(pieceSize);
        if (file.error() != QFile::NoError)
            return fail();
        text += decoder.decode(piece);
        qsizetype start = 0;
        for (qsizetype lf = text.indexOf(u'\n'); lf >= 0; start = lf + 1, lf = text.indexOf(u'\n', start)) {
            QStringView line = QStringView(text).sliced(start, lf - start);
            if (line.contains(u'\r')) {
                withoutCr = line.toString().remove(u'\r');
                line = withoutCr;
            }
            if (columns.split(line, columnLimit) && !onRecord(columns))
                return fail();
        }
        text.remove(0, start); // the unfinished line waits for the next piece
    }
    // Only lines ended by LF count: what is left of a last line without one is dropped.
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

bool writeDataFile(AppContext &ctx, const QString &fileName, const DataLines &lines) {
    const QString path = ctx.filePath(fileName);
    if (ctx.unreadableFiles.contains(fileName) && QFile::exists(path)) {
        if (!QFile::copy(path, backupName(path, ctx.clock.now())))
            return false;
        ctx.unreadableFiles.remove(fileName);
    }
    return saveFileAtomically(path, toCodePage(lines.content()));
}
