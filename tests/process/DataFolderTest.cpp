// Where the real program keeps its data: beside a portable copy, in the user's data folder for a
// copy that the project's own install step put in place; and a shutdown on a signal that no
// unwritable folder can hold up.
#include "ProgramProcess.h"
#include "SampleTables.h"

#include <QDir>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The project installed by `cmake --install` into a temporary prefix, with a user's data home
// (XDG_DATA_HOME) of its own beside it.
struct InstalledCopy {
    InstalledCopy() {
        const std::string command = std::string(CMAKE_COMMAND) + " --install '" + NORVANE_BUILD_DIR +
                                    "' --prefix '" + prefix().toStdString() + "' > /dev/null";
        installed = std::system(command.c_str()) == 0;
    }
    QString prefix() const { return root.filePath(QStringLiteral("inst")); }
    QString bin() const { return prefix() + QStringLiteral("/bin"); }
    QString sharedFiles() const { return prefix() + QStringLiteral("/share/norvane"); }
    QString dataHome() const { return root.filePath(QStringLiteral("home-data")); }
    EnvironmentOverrides environment() const { return {"XDG_DATA_HOME=" + dataHome().toStdString()}; }

    RuntimeFolder runtime;
    QTemporaryDir root;
    bool installed = false;
};

QSet<QString> filesIn(const QString &folder) {
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    return {names.begin(), names.end()};
}

QByteArray bytesOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QSet<QString> DataFolderFiles = {QStringLiteral(".norvane.lock"), QStringLiteral("norvane.ini"),
                                       QStringLiteral("norvane.dat"),   QStringLiteral("nvkazu.dat"),
                                       QStringLiteral("newpriset.dat"), QStringLiteral("category2.dat"),
                                       QStringLiteral("subcat2.dat"),   QStringLiteral("nvlog.dat")};
const QSet<QString> ProgramFiles = {QStringLiteral("norvane"), QStringLiteral("libmbrlink.so"),
                                    QStringLiteral("libnorvane_sound.so")};

} // namespace

TEST(DataFolder, PortableCopyKeepsItsDataBesideTheExecutable) {
    ProgramFolder folder;
    QTemporaryDir dataHome;
    ProgramProcess program(folder.path(), {"XDG_DATA_HOME=" + dataHome.path().toStdString()});
    ASSERT_TRUE(program.waitForInstanceMutex());
    EXPECT_TRUE(waitUntil([&] { return program.holdsLockOn(folder.dataFolderLock()); }, 20s));
    program.sendSignal(SIGTERM);
    EXPECT_EQ(program.waitForExit(20s), 0);
    EXPECT_EQ(filesIn(folder.path()),
              ProgramFiles + DataFolderFiles + QSet<QString>{QStringLiteral("beep1.wav")});
    EXPECT_TRUE(QDir(dataHome.path()).isEmpty()) << "nothing in the user's data folder";
}

TEST(DataFolder, InstalledCopyKeepsItsDataInTheUsersDataFolder) {
    InstalledCopy copy;
    ASSERT_TRUE(copy.installed);
    ASSERT_TRUE(QFile::exists(copy.sharedFiles() + QStringLiteral("/installed")));
    // The chime is the install's to provide; a stand-in shows the seeding where it does not yet.
    const QString chime = copy.sharedFiles() + QStringLiteral("/beep1.wav");
    if (!QFile::exists(chime)) {
        QFile standIn(chime);
        ASSERT_TRUE(standIn.open(QIODevice::WriteOnly) && standIn.write("RIFF") == 4);
    }
    const QString dataFolder = copy.dataHome() + QStringLiteral("/norvane");

    ProgramProcess program(copy.bin(), copy.environment());
    ASSERT_TRUE(program.waitForInstanceMutex());
    EXPECT_TRUE(waitUntil(
        [&] { return program.holdsLockOn((dataFolder + QStringLiteral("/.norvane.lock")).toStdString()); },
        20s));
    program.sendSignal(SIGTERM);
    EXPECT_EQ(program.waitForExit(20s), 0);
    EXPECT_EQ(filesIn(dataFolder), DataFolderFiles + QSet<QString>{QStringLiteral("beep1.wav")});
    EXPECT_EQ(bytesOf(dataFolder + QStringLiteral("/beep1.wav")), bytesOf(chime));
    EXPECT_TRUE(bytesOf(dataFolder + QStringLiteral("/norvane.ini"))
                    .contains("WAV1=" + dataFolder.toUtf8() + "/beep1.wav"))
        << "the default sound is the data folder's chime";
    EXPECT_EQ(filesIn(copy.bin()), QSet<QString>{QStringLiteral("norvane")})
        << "nothing written beside the installed executable, whose library lies in lib/norvane";
}

// The issue a user met at logout: every save fails, and no message box may hold the end up.
TEST(DataFolder, SignalWithAnUnwritableDataFolderEndsWithoutWaiting) {
    InstalledCopy copy;
    ASSERT_TRUE(copy.installed);
    ProgramProcess program(copy.bin(), {"XDG_DATA_HOME=/dev/null/home-data"}); // no folder can be made there
    ASSERT_TRUE(program.waitForInstanceMutex());
    program.sendSignal(SIGTERM);
    EXPECT_EQ(program.waitForExit(20s), 0);
    EXPECT_FALSE(program.holdsInstanceMutex());
    const std::string errors = program.errorOutput();
    for (const char *failure :
         {"予定データを保存できませんでした。", "数取りデータを保存できませんでした。",
          "プリセットデータを保存できませんでした。", "カテゴリデータを保存できませんでした。",
          "サブカテゴリデータを保存できませんでした。", "航海日誌(ログ)を保存できませんでした。"})
        EXPECT_NE(errors.find(std::string("norvane: ") + failure + "\n"), std::string::npos)
            << failure << errors;
}
