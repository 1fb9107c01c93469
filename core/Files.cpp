#include "Files.h"

#include <QFileInfo>
#include <QSaveFile>

bool FileExists(const QString &path) {
    QString p = path;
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
    return file.commit();
}
