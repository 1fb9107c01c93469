/*
 * Decides where the program keeps its data and prepares a fresh data folder. The choice rests on
 * two facts about the executable's folder: whether an install marker exists for it, and whether a
 * file can really be created in it.
 */
#include "DataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace {

const QString Chime = QStringLiteral("beep1.wav");

// Tried for real: permission bits, read-only mounts and access lists all have their say.
bool acceptsNewFiles(const QString &folder) {
    QTemporaryFile probe(folder + QStringLiteral("/.norvane-write-test-XXXXXX"));
    return probe.open(); // and it is gone again with probe
}

} // namespace

QString sharedFilesFolder(const QString &executableFolder) {
    return QDir::cleanPath(executableFolder + u'/' + QStringLiteral(NORVANE_SHARE_FROM_BIN));
}

bool installedProgram(const QString &executableFolder) {
    return QFile::exists(sharedFilesFolder(executableFolder) + QStringLiteral("/installed"));
}

QString chooseDataFolder(const QString &executableFolder, const QString &userDataFolder) {
    // The marker is looked for first, so an installed copy never has a probe file written beside
    // it.
    const bool portable = !installedProgram(executableFolder) && acceptsNewFiles(executableFolder);
    // Without a user data folder the executable's own folder is used, even if it takes no files.
    return portable || userDataFolder.isEmpty() ? executableFolder : userDataFolder;
}

void seedNewDataFolder(const AppContext &ctx) {
    // Either file shows that the folder is already in use.
    if (QFile::exists(ctx.filePath(QStringLiteral("norvane.ini"))) || QFile::exists(ctx.filePath(Chime)))
        return;
    for (const QString &folder : {ctx.executableFolder, sharedFilesFolder(ctx.executableFolder)}) {
        if (QFile::exists(folder + u'/' + Chime)) {
            QFile::copy(folder + u'/' + Chime, ctx.filePath(Chime));
            return;
        }
    }
}
