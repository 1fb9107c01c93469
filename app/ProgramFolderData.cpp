#include "ProgramFolderData.h"

#include "DataFolder.h"
#include "core/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

const QStringList DataFiles = {QStringLiteral("norvane.ini"),   QStringLiteral("norvane.dat"),
                               QStringLiteral("nvlog.dat"),     QStringLiteral("nvkazu.dat"),
                               QStringLiteral("newpriset.dat"), QStringLiteral("priset.dat"),
                               QStringLiteral("category2.dat"), QStringLiteral("subcat2.dat")};

// Names the program folder the user was last told about, as UTF-8.
const QString ToldMarker = QStringLiteral(".norvane.program-folder");

QStringList dataFilesIn(const QString &folder) {
    QStringList found;
    for (const QString &name : DataFiles)
        if (FileExists(folder + u'/' + name))
            found.append(name);
    return found;
}

// All or nothing, so that a half copy never reads as the user's data at the next start. A copy
// takes the original's permissions: files an administrator made read-only become writable ones.
bool copyAll(const QStringList &names, const QString &from, const QString &to) {
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString copy = to + u'/' + names[i];
        if (!QFile::copy(from + u'/' + names[i], copy) ||
            !QFile::setPermissions(copy, QFile::permissions(copy) | QFile::ReadOwner | QFile::WriteOwner)) {
            for (qsizetype made = 0; made <= i; ++made)
                QFile::remove(to + u'/' + names[made]);
            return false;
        }
    }
    return true;
}

bool toldAbout(const AppContext &ctx, const QString &programFolder) {
    QFile marker(ctx.filePath(ToldMarker));
    return marker.open(QIODevice::ReadOnly) && QString::fromUtf8(marker.readAll()) == programFolder;
}

void tell(const AppContext &ctx, const QString &programFolder, const QString &what, bool remember) {
    ctx.prompts.message(
        what +
        QCoreApplication::translate("ProgramFolderData", "\n\nデータのフォルダ: %1\nプログラムのフォルダ: %2")
            .arg(QDir::toNativeSeparators(ctx.dataFolder), QDir::toNativeSeparators(programFolder)));
    if (remember)
        saveFileAtomically(ctx.filePath(ToldMarker), programFolder.toUtf8());
}

} // namespace

void takeInProgramFolderData(const AppContext &ctx) {
    const QString programFolder = QDir::cleanPath(ctx.executableFolder);
    // The data folder is another one only when the program folder takes no files, or the
    // program was installed, which leaves no data beside itself.
    if (programFolder == QDir::cleanPath(ctx.dataFolder) || installedProgram(programFolder))
        return;
    const QStringList theirs = dataFilesIn(programFolder);
    if (theirs.isEmpty())
        return;
    if (dataFilesIn(ctx.dataFolder).isEmpty()) {
        if (copyAll(theirs, programFolder, ctx.dataFolder))
            tell(ctx, programFolder,
                 QCoreApplication::translate(
                     "ProgramFolderData",
                     "プログラムのフォルダには書き込めないため、そこにあったデータを次のフォルダに"
                     "コピーしました。これからはこちらに保存します(元のファイルはそのまま残ります)。"),
                 true);
        else // and again at the next start
            tell(ctx, programFolder,
                 QCoreApplication::translate(
                     "ProgramFolderData",
                     "プログラムのフォルダには書き込めないため、そこにあったデータを次のフォルダに"
                     "コピーしようとしましたが、できませんでした。今回はデータなしで起動します。"),
                 false);
        return;
    }
    if (!toldAbout(ctx, programFolder))
        tell(ctx, programFolder,
             QCoreApplication::translate(
                 "ProgramFolderData",
                 "プログラムのフォルダには書き込めないため、次のフォルダのデータを使います。"
                 "プログラムのフォルダにあるデータは読み込みません。"),
             true);
}
