// A copy of the program in a folder the user may not write: its data comes along to the user's
// data folder, the user hears of it once, and the program folder stays as it was.
#include "app/ProgramFolderData.h"
#include "TestWorld.h"

#include <QDateTime>
#include <QDirIterator>
#include <gtest/gtest.h>

namespace {

// The tests compare whole messages, so these three texts must match the program's wording to the
// character; toldText adds the folders below them.
const QString Copied =
    u"プログラムのフォルダには書き込めないため、そこにあったデータを次のフォルダにコピーしました。"
    u"これからはこちらに保存します(元のファイルはそのまま残ります)。"_qs;
const QString NotCopied =
    u"プログラムのフォルダには書き込めないため、そこにあったデータを次のフォルダにコピーしようと"
    u"しましたが、できませんでした。今回はデータなしで起動します。"_qs;
const QString BothHoldData = u"プログラムのフォルダには書き込めないため、次のフォルダのデータを使います。"
                             u"プログラムのフォルダにあるデータは読み込みません。"_qs;

const QByteArray TheirIni = "[BOOT]\r\nMODE=1\r\n";
const QByteArray TheirEntries = "1\t2027/01/01 10:00:00\t3\t\tA\t\t\t\t0\t0\r\n";

// The program folder of TestWorld holding the settings and the time table, made read-only as an
// administrator or a read-only medium leaves it. Root may still write there: the folder's
// contents, times and permissions are compared instead.
struct ReadOnlyCopy {
    // The order matters: the files must exist before their permissions change, the folder can be
    // closed only once they are all in it, and the snapshot must see the final permissions.
    ReadOnlyCopy() {
        put(u"norvane.ini"_qs, TheirIni);
        put(u"norvane.dat"_qs, TheirEntries);
        put(u"norvane.exe.config"_qs, "not data");
        // The files are read-only too, so a copy that took over their permissions could not be
        // saved over; the first test checks for that.
        for (const QString &name : QDir(folder()).entryList(QDir::Files))
            QFile::setPermissions(folder() + u'/' + name,
                                  QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        setFolderWritable(false);
        before = snapshot();
    }
    // This body runs before the members are destroyed, so the folder is writable again when world
    // goes.
    ~ReadOnlyCopy() { setFolderWritable(true); } // so that the temporary folder can go

    QString folder() const { return world.executableFolder.path(); }
    // A failed ASSERT_TRUE leaves only this function: the test counts as failed, but the
    // constructor goes on.
    void put(const QString &name, const QByteArray &bytes) const {
        QFile file(folder() + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    // The execute bits stay set either way, since without them the files inside could not be
    // reached.
    void setFolderWritable(bool writable) const {
        QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup |
                                            (writable ? QFile::WriteOwner : QFile::Permissions()));
    }
    // One line per direct entry of the folder: name, permissions, time of change to the
    // millisecond and contents in hex. Hidden entries count, so a file left over from trying the
    // folder would show.
    QStringList snapshot() const {
        QStringList entries;
        QDirIterator it(folder(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            QFile file(info.filePath());
            file.open(QIODevice::ReadOnly);
            entries.append(info.fileName() + u' ' + QString::number(info.permissions(), 16) + u' ' +
                           info.lastModified().toString(Qt::ISODateWithMs) + u' ' +
                           QString::fromLatin1(file.readAll().toHex()));
        }
        // The iterator promises no order, so the lines are sorted to make two snapshots
        // comparable.
        entries.sort();
        return entries;
    }

    TestWorld world;
    QStringList before;
};

// Builds the full message: the text, an empty line, then the data folder and the program folder,
// in that order.
QString toldText(const QString &what, const ReadOnlyCopy &copy) {
    return what + u"\n\nデータのフォルダ: "_qs + copy.world.folder.path() + u"\nプログラムのフォルダ: "_qs +
           copy.folder();
}

} // namespace

TEST(ProgramFolderData, AnEmptyDataFolderTakesACopyAndTheUserHearsWhereOnce) {
    ReadOnlyCopy copy;
    TestWorld &world = copy.world;
    takeInProgramFolderData(world.ctx);
    EXPECT_EQ(world.readBytes(u"norvane.ini"_qs), TheirIni);
    EXPECT_EQ(world.readBytes(u"norvane.dat"_qs), TheirEntries);
    EXPECT_FALSE(world.exists(u"norvane.exe.config"_qs)) << "only the data files come along";
    for (const QString &name : {u"norvane.ini"_qs, u"norvane.dat"_qs})
        EXPECT_TRUE(QFile::permissions(world.path(name)) & QFile::WriteOwner)
            << name.toStdString() << ": the program can save over its copy";
    EXPECT_EQ(world.prompts.messages(), QStringList{toldText(Copied, copy)});

    // The first call has filled the data folder, so this one finds data in both places. It must
    // not follow up with the BothHoldData message.
    takeInProgramFolderData(world.ctx);
    EXPECT_EQ(world.prompts.messages().size(), 1) << "the next start, with data in both, says nothing";
    EXPECT_EQ(copy.snapshot(), copy.before);
}

TEST(ProgramFolderData, WithDataInBothTheDataFolderIsUsedAndTheUserHearsWhyOncePerProgramFolder) {
    struct Case {
        const char *what;
        // An empty string stands for this copy's own folder, whose path is known only once the
        // temporary folder exists.
        const char *toldAbout; // the program folder a former start told of; nullptr: none
        bool told;
    };
    const Case cases[] = {
        {"never told", nullptr, true},
        {"told about this program folder", "", false},
        {"told about another program folder", "/media/old-copy", true},
    };
    for (const Case &c : cases) {
        ReadOnlyCopy copy;
        TestWorld &world = copy.world;
        // The program folder has no nvkazu.dat, and the data folder no norvane.dat: a single file
        // of another name is enough to count as data and keep the copy from being made.
        world.writeBytes(u"nvkazu.dat"_qs, "3\t0\tmine\r\n");
        // This hidden file holds the path of the program folder the user was told about; a
        // different path in it does not silence the message.
        if (c.toldAbout)
            world.writeBytes(u".norvane.program-folder"_qs,
                             *c.toldAbout ? QByteArray(c.toldAbout) : copy.folder().toUtf8());
        takeInProgramFolderData(world.ctx);
        EXPECT_EQ(world.prompts.messages(),
                  c.told ? QStringList{toldText(BothHoldData, copy)} : QStringList())
            << c.what;
        // A second start is silent in each case, so the first must have recorded the folder it
        // told of, replacing another folder's path where there was one.
        takeInProgramFolderData(world.ctx);
        EXPECT_EQ(world.prompts.messages().size(), c.told ? 1 : 0) << c.what << ": once";
        EXPECT_FALSE(world.exists(u"norvane.dat"_qs)) << c.what << ": nothing mixes into the user's data";
        EXPECT_EQ(world.readBytes(u"nvkazu.dat"_qs), QByteArray("3\t0\tmine\r\n")) << c.what;
        EXPECT_EQ(copy.snapshot(), copy.before) << c.what;
    }
}

// A folder in the way of the second file fails the copy, for root too.
TEST(ProgramFolderData, ACopyThatFailsLeavesNoHalfOfItAndIsTriedAgain) {
    ReadOnlyCopy copy;
    TestWorld &world = copy.world;
    ASSERT_TRUE(QDir(world.folder.path()).mkdir(u"norvane.dat"_qs));
    takeInProgramFolderData(world.ctx);
    takeInProgramFolderData(world.ctx);
    // Two starts give two messages: a failed copy is not recorded as told, and it is tried again.
    EXPECT_EQ(world.prompts.messages(), QStringList(2, toldText(NotCopied, copy)));
    // The folder in the way is not listed by files(), but a norvane.ini left from the unfinished
    // copy would be.
    EXPECT_TRUE(world.files().isEmpty());
    EXPECT_EQ(copy.snapshot(), copy.before);
}

TEST(ProgramFolderData, APortableCopyOrOneWithoutDataBesideItIsLeftAlone) {
    TestWorld portable;
    portable.writeBytes(u"norvane.dat"_qs, TheirEntries);
    // The added slash spells the same folder differently; the two must still be recognised as one,
    // or the program would take its own data for a second set.
    portable.ctx.executableFolder = portable.ctx.dataFolder + u'/';
    takeInProgramFolderData(portable.ctx);
    EXPECT_TRUE(portable.prompts.shown.isEmpty());

    // Here the two folders differ, but the program folder is empty, so there is nothing to copy or
    // to tell.
    TestWorld nothingBeside;
    takeInProgramFolderData(nothingBeside.ctx);
    EXPECT_TRUE(nothingBeside.prompts.shown.isEmpty());
    EXPECT_TRUE(nothingBeside.files().isEmpty());
}
