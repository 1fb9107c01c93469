#include "ui/desktop/Autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>

QString AutostartEntry::path() const {
    return configFolder + QStringLiteral("/autostart/") + desktopId + QStringLiteral(".desktop");
}

bool AutostartEntry::exists() const {
    return QFile::exists(path());
}

bool AutostartEntry::set(bool startAtLogin) const {
    if (!startAtLogin)
        return !exists() || QFile::remove(path());
    if (desktopId.isEmpty())
        return false; // a build that names no desktop file has no entry to write
    QDir().mkpath(configFolder + QStringLiteral("/autostart"));
    // TryExec: once the program is gone (the package removed, the portable folder deleted), the
    // desktop skips the entry that outlives it.
    const QString text =
        QStringLiteral("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=Norvane\n"
                       "Comment=Timer and scheduler for repair docks, expeditions and constructions\n"
                       "Comment[ja]=入渠・遠征・建造のタイマーとスケジューラ\n"
                       "TryExec=%1\n"
                       "Exec=%2 --minimized\n"
                       "Icon=norvane\n"
                       "Terminal=false\n"
                       "X-GNOME-Autostart-enabled=true\n")
            .arg(desktopStringValue(executable), desktopExecArgument(executable));
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return file.flush() && file.commit();
}

AutostartEntry userAutostartEntry() {
    return {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
            QGuiApplication::desktopFileName(), QCoreApplication::applicationFilePath()};
}

QString desktopStringValue(const QString &text) {
    QString value = text;
    value.replace(u'\\', QStringLiteral("\\\\"));
    value.replace(u'\n', QStringLiteral("\\n"));
    value.replace(u'\t', QStringLiteral("\\t"));
    value.replace(u'\r', QStringLiteral("\\r"));
    return value;
}

// Inside the double quotes, '"', '`', '$' and '\' take a backslash; then the value's own escape
// doubles every backslash, and a '%' is a field code unless doubled.
QString desktopExecArgument(const QString &program) {
    QString quoted;
    for (const QChar c : program) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    quoted.replace(u'%', QStringLiteral("%%"));
    return u'"' + quoted + u'"';
}
