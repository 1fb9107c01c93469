#include "GetField.h"

#include <QStringList>

QString GetField(const QString &text, const QString &delimiter, qint32 n) {
    // An empty delimiter cuts nothing: the whole text is the only field.
    const QStringList fields = delimiter.isEmpty() ? QStringList{text} : text.split(delimiter);
    return n >= 0 && n < fields.size() ? fields[n] : QString();
}
