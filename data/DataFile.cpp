#include "DataFile.h"

#include "core/CodePage.h"
#include "core/DataText.h"
#include "core/Files.h"
#include "core/Helpers.h"

#include <QFile>

#include <limits>

namespace {

// Finds the line ends of a text in turn: CR LF, LF, or a CR alone. A CR at the text's very end
// may be the first half of a CR LF, so it ends a line only once more text follows. Line ends are
// searched for, not stepped to, and each search goes past the ones before it: CR is rare.
class LineEnds {
  public:
    struct Found {
        qsizetype lineEnd;
        qsizetype nextLine;
    };

    explicit LineEnds(QStringView text) : text_(text) {}

    // The end of the line that starts at from; nullopt when the text holds no whole line more.
    std::optional<Found> next(qsizetype from) {
        lf_ = searchOn(lf_, u'\n', from);
        cr_ = searchOn(cr_, u'\r', from);
        if (cr_ >= 0 && (lf_ < 0 || cr_ < lf_)) {
            if (cr_ + 1 == text_.size())
                return std::nullopt;
            return Found{cr_, text_[cr_ + 1] == u'\n' ? cr_ + 2 : cr_ + 1};
        }
        if (lf_ < 0)
            return std::nullopt;
        return Found{lf_, lf_ + 1};
    }

  private:
    static constexpr qsizetype notSearched = -2;

    // found stays while it lies ahead, and so does "none left" (-1).
    qsizetype searchOn(qsizetype found, QChar c, qsizetype from) const {
        return found == -1 || found >= from ? found : text_.indexOf(c, from);
    }

    QStringView text_;
    qsizetype lf_ = notSearched;
    qsizetype cr_ = notSearched;
};

} // namespace

bool DataColumns::split(QStringView line, qsizetype limit) {
    bool fits = false;
    count_ = splitFields(line, u'\t', columns_.data(), limit, fits);
    columnsRead_ = 0;
    numberChanged_ = false;
    return fits && count_ > 0;
}

QStringView DataColumns::text(qsizetype n) const {
    columnsRead_ = std::max(columnsRead_, n);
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
    const std::optional<qint32> rounded = roundToInt32(leadingNumber(t));
    // "2.5" or "12abc" is written back as a plain integer; "900.0" or a blank loses nothing.
    if (rounded && wholeNumber(t) != double(*rounded))
        numberChanged_ = true;
    return rounded;
}

bool DataColumns::writtenBackWhole() const {
    if (numberChanged_)
        return false;
    for (qsizetype n = columnsRead_ + 1; n <= count_; ++n)
        if (!trimSpaces(columns_[n - 1]).isEmpty())
            return false;
    return true;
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
    bool lostOnWrite = false;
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
        LineEnds ends(text);
        qsizetype start = 0;
        for (auto end = ends.next(start); end; start = end->nextLine, end = ends.next(start)) {
            const QStringView line = QStringView(text).sliced(start, end->lineEnd - start);
            if (!columns.split(line, columnLimit)) {
                lostOnWrite = lostOnWrite || !line.isEmpty();
                continue;
            }
            if (!onRecord(columns))
                return fail();
            lostOnWrite = lostOnWrite || !columns.writtenBackWhole();
        }
        text.remove(0, start); // the unfinished line waits for the next piece
    }
    // The write at shutdown would lose what the records did not take and turn undecodable bytes
    // into others.
    if (lostOnWrite)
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
