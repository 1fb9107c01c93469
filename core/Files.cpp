/*
 * Tests, replaces and copies files through Qt, reporting every failure as a plain false.
 */
#include "Files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool FileExists(const QString &path) {
    QString p = path;
    // A path of just "/" becomes empty here and counts as no file.
    if (p.endsWith(u'\\') || p.endsWith(u'/'))
        p.chop(1);
    if (p.isEmpty())
        return false;
    const QFileInfo info(p);
    return info.isFile() && !info.isHidden();
}

bool saveFileAtomically(const QString &path, const QByteArray &bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // flush() reports a full disk that write() alone may not.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return false;
    // Only commit replaces the old file; on the earlier returns QSaveFile's destructor discards
    // the temporary one.
    return file.commit();
}

bool keepCopyBeside(const QString &path, KeptBecause why, LocalDateTime now) {
    const QString reason =
        why == KeptBecause::Unreadable ? QStringLiteral("unreadable") : QStringLiteral("undecodable");
    // A slash left in the stamp would be read as a directory separator.
    const QString stem =
        path + u'.' + reason + u'-' + now.toString().remove(u'/').remove(u':').replace(u' ', u'-');
    QString name = stem;
    for (int n = 2; QFile::exists(name); ++n)
        name = stem + u'-' + QString::number(n);
    // QFile::copy never overwrites: a name taken since the loop gives false.
    return QFile::copy(path, name);
}
