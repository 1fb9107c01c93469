// Where the data lives: beside a portable executable, else in the user's data folder; and the
// chime that a new data folder starts with.
#include "app/DataFolder.h"
#include "ManualClock.h"
#include "ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An install tree in a temporary folder: bin/ holds the executable, the shared files lie where
// the install puts them, home/norvane is the user's data folder.
struct Tree {
    Tree() { QDir(root.path()).mkpath(u"bin"_qs); }
    QString bin() const { return root.filePath(u"bin"_qs); }
    QString shared() const { return sharedFilesFolder(bin()); }
    QString user() const { return root.filePath(u"home/norvane"_qs); }

    static void put(const QString &path, const QByteArray &bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }

    QTemporaryDir root;
};

} // namespace

TEST(DataFolder, SharedFilesLieWhereTheInstallPutsThem) {
    EXPECT_EQ(sharedFilesFolder(u"/opt/nv/bin"_qs), u"/opt/nv/share/norvane"_qs);
}

TEST(DataFolder, ChosenByHowTheProgramCameToItsFolder) {
    struct Case {
        const char *what;
        bool installed;
        bool folderNobodyMayWrite;
        bool userFolderKnown;
        bool dataBesideExecutable;
    };
    const Case cases[] = {
        {"portable copy in a folder the user may write", false, false, true, true},
        {"installed copy, even in a folder the user may write", true, false, true, false},
        {"copy in a folder nobody may write", false, true, true, false},
        {"no user data folder known", false, true, false, true},
    };
    for (const Case &c : cases) {
        Tree tree;
        if (c.installed)
            Tree::put(tree.shared() + u"/installed"_qs, "marker");
        // Nobody, root included, may create files in /proc.
        const QString executable = c.folderNobodyMayWrite ? u"/proc"_qs : tree.bin();
        const QString chosen = chooseDataFolder(executable, c.userFolderKnown ? tree.user() : QString());
        EXPECT_EQ(chosen, c.dataBesideExecutable ? executable : tree.user()) << c.what;
        EXPECT_EQ(installedProgram(executable), c.installed) << c.what;
        EXPECT_TRUE(
            QDir(tree.bin()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
            << c.what << ": trying the folder leaves nothing behind";
    }
}

TEST(DataFolder, ANewDataFolderStartsWithTheChime) {
    struct Case {
        const char *what;
        const char *besideExecutable;
        const char *amongSharedFiles;
        const char *alreadyThere; // a file the data folder holds before the start
        QByteArray chime;         // beep1.wav in the data folder afterwards; empty when none
    };
    const Case cases[] = {
        {"chime beside the executable", "exe", nullptr, nullptr, "exe"},
        {"chime among the shared files", nullptr, "shared", nullptr, "shared"},
        {"both: the one beside the executable", "exe", "shared", nullptr, "exe"},
        {"no chime anywhere", nullptr, nullptr, nullptr, {}},
        {"the user's own chime stays", "exe", nullptr, "beep1.wav", "own"},
        {"a folder the program ran in is not new", "exe", nullptr, "norvane.ini", {}},
    };
    for (const Case &c : cases) {
        Tree tree;
        ManualClock clock;
        ScriptedPrompts prompts;
        const AppContext ctx(tree.user(), tree.bin(), clock, prompts);
        QDir().mkpath(tree.user());
        if (c.besideExecutable)
            Tree::put(tree.bin() + u"/beep1.wav"_qs, c.besideExecutable);
        if (c.amongSharedFiles)
            Tree::put(tree.shared() + u"/beep1.wav"_qs, c.amongSharedFiles);
        if (c.alreadyThere)
            Tree::put(ctx.filePath(QString::fromLatin1(c.alreadyThere)), "own");
        seedNewDataFolder(ctx);
        QFile chime(ctx.filePath(u"beep1.wav"_qs));
        EXPECT_EQ(chime.open(QIODevice::ReadOnly) ? chime.readAll() : QByteArray(), c.chime) << c.what;
    }
}
