// The whole program in a temporary folder: start-up, shutdown and fatal errors, driven through
// the seams.
#include "ui/Program.h"
#include "ModalAnswer.h"
#include "data/TimeTable.h"
#include "fakes/FakePeer.h"
#include "fakes/RecordingSoundPlayer.h"
#include "fakes/RuntimeFolder.h"
#include "support/NamedCase.h"
#include "support/TestWorld.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Message boxes that fail as they open, so that shutdown meets an error of its own.
class FailingPrompts final : public Prompts {
  public:
    // Reached when shutdown reports a file it could not write, so the exception starts in the
    // middle of the saving.
    void message(const QString &, const QString &) override { throw std::runtime_error("no message box"); }
    bool askYesNo(const QString &, const QString &) override { return false; }
    bool askOkCancel(const QString &, const QString &) override { return false; }
    QString inputBox(const QString &, const QString &, const QString &) override { return {}; }
    QString chooseFile(const QString &, const QString &, const QString &) override { return {}; }
};

// The order is that in which the failures are reported, as the tests compare whole lists. The
// first text belongs to norvane.dat, which the sleep test relies on.
const QStringList SaveFailures = {
    u"予定データを保存できませんでした。"_qs,         u"数取りデータを保存できませんでした。"_qs,
    u"プリセットデータを保存できませんでした。"_qs,   u"カテゴリデータを保存できませんでした。"_qs,
    u"サブカテゴリデータを保存できませんでした。"_qs, u"航海日誌(ログ)を保存できませんでした。"_qs};
// Every file of the data folder: the tables, then the settings.
const QStringList ShutdownFailures = SaveFailures + QStringList{u"設定を保存できませんでした。"_qs};

// Runs a real Program on temporary folders, with the clock, prompts, sound, process exit and
// system log replaced. The exit seam just notes its code, so a test goes on after a shutdown or
// fatal error and can look at files and locks while the Program object still exists. Several
// programs may be made on the same folders, which is how the tests play a second start.
class ProgramTest : public testing::Test {
  protected:
    std::unique_ptr<Program> makeProgram() { return makeProgram(world.prompts); }
    std::unique_ptr<Program> makeProgram(Prompts &prompts) { return makeProgram(seams(prompts)); }
    // The other overloads end here. The first folder stands for the one the program was installed
    // in, the second for its data folder.
    std::unique_ptr<Program> makeProgram(ProgramSeams seams) {
        return std::make_unique<Program>(world.executableFolder.path(), world.folder.path(),
                                         std::move(seams));
    }
    // Seams not listed keep their defaults, and a test may set them on the returned value before
    // making the program. The lambdas hold this, so a program must not outlive the fixture; the
    // tests keep theirs in local variables.
    ProgramSeams seams(Prompts &prompts) {
        return {world.clock, prompts, sound, [this](int code) { exitCodes.append(code); },
                [this](const QString &text) { systemLog.append(text); }};
    }
    // Folders in the way of every file make each write fail, also for a test run by root.
    void blockEveryFile() {
        // The seven names match the seven texts of ShutdownFailures. QDir::mkdir does nothing
        // where a file of that name exists, so this has to run before the first save.
        for (const char *name : {"norvane.ini", "norvane.dat", "nvkazu.dat", "newpriset.dat", "category2.dat",
                                 "subcat2.dat", "nvlog.dat"})
            QDir(world.folder.path()).mkdir(QString::fromLatin1(name));
    }
    // The data folder's lock is free when a new lock on it can be taken.
    bool dataFolderFree() {
        // The probe is local, so a lock it takes is gone on return and a start after the check is
        // not refused by it.
        platform::FolderLock probe;
        const QFileInfo lockFile(world.path(u".norvane.lock"_qs));
        return probe.take(lockFile.filesystemAbsoluteFilePath()) == platform::FolderLock::Result::Taken;
    }
    // For labels that are known to exist: findChild gives null for an unknown name, and the result
    // is used unchecked.
    QString label(QWidget &window, const char *name) {
        return window.findChild<QLabel *>(QString::fromLatin1(name))->text();
    }

    // Comes first, so it is in place before the other members and goes after them. It decides
    // where named mutexes are found, which the test with a second RuntimeFolder makes use of.
    RuntimeFolder runtime;
    TestWorld world;
    QStringList soundLog;
    // Must stay below soundLog, which it is built from: members are initialised in the order of
    // their declaration.
    RecordingSoundPlayer sound{soundLog};
    QList<int> exitCodes;
    QStringList systemLog;
};

TEST_F(ProgramTest, FirstStartInAnEmptyFolderThenShutdownWritesEveryFile) {
    auto program = makeProgram();
    ASSERT_TRUE(program->Main());
    const AppContext &ctx = program->context();
    // The folder is empty, so these counts are the built-in defaults.
    EXPECT_EQ(ctx.Categories.size(), 3);
    EXPECT_EQ(ctx.SubCategories.size(), 31);
    EXPECT_EQ(ctx.Counters.size(), 6);
    EXPECT_EQ(ctx.ServerEvents.size(), 3);
    EXPECT_EQ(label(program->mainWindow(), "lblPage"), u"1/1"_qs);
    EXPECT_TRUE(program->mainWindow().isVisible());
    EXPECT_FALSE(program->compactWindow().isVisible());
    EXPECT_EQ(program->mainWindow().windowTitle(), u"Norvane - 20140702版"_qs);
    EXPECT_EQ(program->compactWindow().windowTitle(), u"Norvane"_qs);
    ASSERT_TRUE(QTest::qWaitFor([&program] { return program->trayIcon() != nullptr; }))
        << "the tray icon follows the first paint";
    EXPECT_TRUE(program->trayIcon()->toolTip().startsWith(u"Norvane - 20140702版\n次: "_qs))
        << "the automatic entries are due next: " << program->trayIcon()->toolTip().toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&program] { return !program->mainWindow().windowIcon().isNull(); }))
        << "the windows take their icon once the first one is painted";
    EXPECT_TRUE(world.files().isEmpty()) << "nothing is written while the program runs";

    EXPECT_FALSE(dataFolderFree()) << "the data folder is locked for the program's life";

    program->mainWindow().close(); // closing a window is the way out
    EXPECT_EQ(exitCodes, QList<int>{0});
    EXPECT_EQ(world.files(),
              (QStringList{u"category2.dat"_qs, u"newpriset.dat"_qs, u"norvane.dat"_qs, u"norvane.ini"_qs,
                           u"nvkazu.dat"_qs, u"nvlog.dat"_qs, u"subcat2.dat"_qs}));
    // The Program object still exists here, so it is shutdown that frees the mutex and the folder,
    // not the destructor.
    EXPECT_FALSE(platform::NamedMutex::exists("norvaneMutex"));
    EXPECT_TRUE(dataFolderFree());
    program->compactWindow().close();
    EXPECT_EQ(exitCodes, QList<int>{0}) << "the second window's close does not run shutdown again";
}

// A copy in a folder the user may not write, holding its time table: the entries come along into
// the data folder, and the program folder is left as it was, also by the shutdown.
TEST_F(ProgramTest, AReadOnlyCopysEntriesAreCopiedToTheDataFolderAndUsedThere) {
    const QString programFolder = world.executableFolder.path();
    // Due in 2027, long after the test clock's 2014, so the entry does not complete while the test
    // runs.
    const QByteArray entries = "1\t2027/01/01 10:00:00\t3\t\tA\t\t\t\t0\t0\r\n";
    QFile theirs(programFolder + u"/norvane.dat"_qs);
    ASSERT_TRUE(theirs.open(QIODevice::WriteOnly) && theirs.write(entries) == entries.size());
    theirs.close();
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QFile::setPermissions(theirs.fileName(), readOnly);
    // The folder keeps its execute bits, without which the file inside could not be opened, and
    // loses the write bits, without which nothing can be created in it.
    QFile::setPermissions(programFolder, readOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);

    auto program = makeProgram();
    ASSERT_TRUE(program->Main());
    const EntryTable &table = program->context().TimeTable;
    // Searches for the memo instead of counting, since the automatic entries are not switched off
    // here and may share the table.
    EXPECT_TRUE(
        std::any_of(table.begin(), table.end(), [](const TimeTableEntry &e) { return e.memo == u"A"; }));
    ASSERT_EQ(world.prompts.messages().size(), 1);
    EXPECT_TRUE(world.prompts.messages()[0].contains(world.folder.path()));
    program->mainWindow().close();
    EXPECT_EQ(exitCodes, QList<int>{0});
    EXPECT_TRUE(world.readBytes(u"norvane.dat"_qs).contains("\tA\t"));

    // Root may write into the folder all the same: what it holds is compared instead.
    EXPECT_EQ(QDir(programFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{u"norvane.dat"_qs});
    ASSERT_TRUE(theirs.open(QIODevice::ReadOnly));
    EXPECT_EQ(theirs.readAll(), entries);
    // Gives the owner write access again, or the temporary folder could not be emptied and
    // removed.
    QFile::setPermissions(programFolder, readOnly | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(ProgramTest, ToolButtonsOpenTheirWindowsBesideTheMainWindowAndClosingThemEndsNothing) {
    auto program = makeProgram();
    ASSERT_TRUE(program->Main());
    FrmTop &top = program->mainWindow();
    top.findChild<QAbstractButton *>(u"btnRepair"_qs)->click();
    top.findChild<QAbstractButton *>(u"btnKazu"_qs)->click();
    EXPECT_TRUE(program->repairCalculator().isVisible());
    EXPECT_TRUE(program->tallyCounter().isVisible());
    EXPECT_FALSE(program->repairCalculator().isModal() || program->tallyCounter().isModal());
    EXPECT_TRUE(top.isVisible());
    // Where no window manager places them: next to the main window, whole on the screen.
    const QRect room = top.screen()->availableGeometry();
    // The casts give the list one element type. Frame geometry is used so that title bars and
    // borders count too, for the overlap as well as for the edge of the screen.
    for (const QWidget *tool : {static_cast<QWidget *>(&program->repairCalculator()),
                                static_cast<QWidget *>(&program->tallyCounter())}) {
        EXPECT_FALSE(tool->frameGeometry().intersects(top.frameGeometry()))
            << tool->objectName().toStdString();
        EXPECT_TRUE(room.contains(tool->frameGeometry())) << tool->objectName().toStdString();
    }

    program->repairCalculator().close();
    program->tallyCounter().close();
    // Closing the main window would have noted an exit code and written the files; closing a tool
    // window does neither.
    EXPECT_TRUE(exitCodes.isEmpty());
    EXPECT_TRUE(world.files().isEmpty());
}

// What the user typed is what shutdown writes; opening the tally counter ends the edit.
TEST_F(ProgramTest, AnEditedMemoIsWhatShutdownWrites) {
    world.writeText(u"norvane.dat"_qs, u"0\t2014/07/02 12:00:00\t3\t\t建造\t\t\t\t0\t0\r\n"_qs);
    // Keeps the automatic entries out, so that the file written at the end can be compared as a
    // whole.
    world.writeText(u"norvane.ini"_qs, u"[EVENT]\r\nautoSet=False\r\n"_qs);
    auto program = makeProgram();
    ASSERT_TRUE(program->Main());
    FrmTop &top = program->mainWindow();
    auto *categories = top.findChild<QComboBox *>(u"cboCat"_qs);
    // The three default categories and a leading entry for none, so index 1 is the first real
    // category.
    EXPECT_EQ(categories->count(), 4);
    EXPECT_EQ(categories->itemText(0), u"-----"_qs);

    top.lineClick(0, 3);
    auto *memo = top.findChild<QLineEdit *>(u"txtMemo"_qs);
    // Puts the cursor at the end and drops a selection, so that the typing adds to 建造 instead of
    // replacing it.
    memo->end(false);
    QTest::keyClicks(memo, u" 2"_qs);
    // No Enter is pressed before this: the click itself has to store the text and close the
    // editor, after which no line is selected.
    top.findChild<QAbstractButton *>(u"btnKazu"_qs)->click();
    EXPECT_EQ(top.TopSelected(), -1);
    EXPECT_FALSE(memo->isVisible());

    top.close();
    EXPECT_EQ(world.readText(u"norvane.dat"_qs), u"0\t2014/07/02 12:00:00\t3\t\t建造 2\t\t\t\t0\t0\r\n"_qs);
}

// A start at login ("--minimized") puts only the tray icon up; a desktop without a tray, once the
// wait for one is over, gets the window in use, or the program would be out of reach.
TEST_F(ProgramTest, AHiddenStartShowsAWindowOnlyWhenNoTrayAppears) {
    // Makes the compact window the one in use, so a hidden start that brought up the main window
    // instead would be noticed.
    world.writeText(u"norvane.ini"_qs, u"[BOOT]\r\nMODE=1\r\n"_qs);
    ProgramSeams withTray = seams(world.prompts);
    // Settles the question of a tray here, so the result does not depend on the desktop the test
    // runs on.
    withTray.trayAvailable = [] { return true; };
    auto program = makeProgram(withTray);
    ASSERT_TRUE(program->Main(StartWindow::Hidden));
    ASSERT_TRUE(QTest::qWaitFor([&program] { return program->trayIcon() != nullptr; }));
    EXPECT_FALSE(program->mainWindow().isVisible() || program->compactWindow().isVisible());
    program->showWindowInUse();
    EXPECT_TRUE(program->compactWindow().isVisible());
    EXPECT_FALSE(program->mainWindow().isVisible());
    // The first program still holds the mutex and the folder lock, and the next start would be
    // refused. Destroying it frees them without a shutdown.
    program.reset();

    ProgramSeams withoutTray = seams(world.prompts);
    withoutTray.trayAvailable = [] { return false; };
    // With no time to wait, Main itself falls back to the window, which is why the check below
    // needs no event loop.
    withoutTray.trayWaitAtLogin = std::chrono::seconds(0);
    program = makeProgram(withoutTray);
    ASSERT_TRUE(program->Main(StartWindow::Hidden));
    EXPECT_TRUE(program->compactWindow().isVisible());
}

// Before the computer sleeps everything is written as at shutdown, with nobody there to read a
// message, and the program runs on.
TEST_F(ProgramTest, BeforeSleepEveryFileIsWrittenAndTheProgramRunsOn) {
    auto program = makeProgram();
    ASSERT_TRUE(program->Main());
    // A setting changed in memory after the start, so that ONEMIN=True in the file proves the
    // current values are written.
    program->context().settings.OneMinuteEarly = true;
    program->saveBeforeSleep();
    EXPECT_EQ(world.files(),
              (QStringList{u"category2.dat"_qs, u"newpriset.dat"_qs, u"norvane.dat"_qs, u"norvane.ini"_qs,
                           u"nvkazu.dat"_qs, u"nvlog.dat"_qs, u"subcat2.dat"_qs}));
    EXPECT_TRUE(world.readText(u"norvane.ini"_qs).contains(u"ONEMIN=True\r\n"_qs));
    EXPECT_TRUE(exitCodes.isEmpty());
    EXPECT_TRUE(program->mainWindow().isVisible());

    // The save above left a file here, and mkdir cannot replace a file, so it is removed first.
    // From then on a folder blocks this one name.
    QDir(world.folder.path()).remove(u"norvane.dat"_qs);
    QDir(world.folder.path()).mkdir(u"norvane.dat"_qs);
    program->saveBeforeSleep();
    // One line for the one blocked file, and none for the other six. The text goes to the log, as
    // a message box would wait for somebody to close it.
    EXPECT_EQ(systemLog, QStringList{SaveFailures[0]});
    EXPECT_TRUE(world.prompts.shown.isEmpty());
    EXPECT_TRUE(exitCodes.isEmpty());
}

TEST_F(ProgramTest, SecondInstanceIsRefusedWithoutTouchingFiles) {
    auto first = makeProgram();
    ASSERT_TRUE(first->Main());
    auto second = makeProgram();
    EXPECT_FALSE(second->Main());
    EXPECT_EQ(world.prompts.shown, QStringList{u"Norvane|別のNorvaneが既に起動しています。"_qs});
    // A refused start is no error: it ends with code 0, through the same seam as a shutdown.
    EXPECT_EQ(exitCodes, QList<int>{0});
    // Destroying the refused program must not release the mutex, which belongs to the first one.
    second.reset();
    EXPECT_TRUE(platform::NamedMutex::exists("norvaneMutex")) << "the running instance keeps its guard";
    EXPECT_TRUE(world.files().isEmpty());
}

// The locks still decide; the running program, reached, comes forward instead of the message.
TEST_F(ProgramTest, ASecondStartThatReachesTheRunningProgramEndsWithoutAMessage) {
    auto first = makeProgram();
    ASSERT_TRUE(first->Main());
    // Hidden so that being visible at the end can only come from the second start.
    first->mainWindow().hide();
    ProgramSeams reaching = seams(world.prompts);
    // Returning true says that the running program was reached, and the refusal message is then
    // left out. The lambda refers to first, which is declared earlier and so outlives second.
    reaching.bringRunningProgramForward = [&first] {
        first->showWindowInUse();
        return true;
    };
    auto second = makeProgram(reaching);
    EXPECT_FALSE(second->Main());
    EXPECT_TRUE(world.prompts.shown.isEmpty());
    EXPECT_EQ(exitCodes, QList<int>{0});
    EXPECT_TRUE(first->mainWindow().isVisible());
    EXPECT_TRUE(world.files().isEmpty());
}

// A copy started with another runtime folder (another session, an ssh login) does not see the
// named mutex, but must not share the data folder either.
TEST_F(ProgramTest, AnotherCopyOnTheSameDataFolderIsRefused) {
    auto first = makeProgram();
    ASSERT_TRUE(first->Main());
    // Changes the runtime folder from here on. The second copy finds no mutex there and takes its
    // own, so it is the lock on the data folder that refuses it.
    RuntimeFolder otherSession;
    auto second = makeProgram();
    EXPECT_FALSE(second->Main());
    EXPECT_EQ(world.prompts.shown, QStringList{u"Norvane|別のNorvaneが既に起動しています。"_qs});
    EXPECT_EQ(exitCodes, QList<int>{0});
    // Looks in the new runtime folder, where the first copy's mutex is not to be seen, so one
    // found here would be the refused copy's.
    EXPECT_FALSE(platform::NamedMutex::exists("norvaneMutex")) << "the refused copy gave its mutex back";
    EXPECT_TRUE(world.files().isEmpty());
    // Destroyed before the check, to show that its end leaves the first copy's folder lock alone.
    second.reset();
    EXPECT_FALSE(dataFolderFree()) << "the running copy keeps the folder";
}

TEST_F(ProgramTest, SavedPositionIsClampedToTheScreenAndBootModeShowsCompactWindow) {
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // The file stores 15 units to the pixel. LEFT is thus one full screen width, which is off the
    // screen, and TOP=1500 is 100 pixels.
    world.writeText(u"norvane.ini"_qs, u"[LOCATION]\r\nLEFT="_qs + QString::number(screen.width() * 15) +
                                           u"\r\nTOP=1500\r\n[BOOT]\r\nMODE=1\r\n"_qs);
    auto program = makeProgram();
    ASSERT_TRUE(program->Main());
    // The two coordinates are judged separately: the left one falls back to 0 while the top one
    // keeps its 100. Both windows start at the same place.
    EXPECT_EQ(program->mainWindow().pos(), QPoint(0, 100));
    EXPECT_EQ(program->compactWindow().pos(), QPoint(0, 100));
    EXPECT_TRUE(program->compactWindow().isVisible());
    EXPECT_FALSE(program->mainWindow().isVisible());

    // The main window is hidden in this mode, yet its position is the one saved: 30 * 15 = 450 and
    // 45 * 15 = 675.
    program->mainWindow().move(30, 45);
    program->LastProc();
    const QString ini = world.readText(u"norvane.ini"_qs);
    EXPECT_TRUE(ini.contains(u"LEFT=450\r\nTOP=675\r\n"_qs)) << ini.toStdString();
    EXPECT_TRUE(ini.contains(u"[BOOT]\r\nMODE=1\r\n"_qs));
}

// The tray tells what comes next and follows a completion; its menu's first item brings the window
// back, its last one ends the program as closing the window does.
TEST_F(ProgramTest, TheTrayTipNamesTheNextEntryAndTheTraysMenuShowsTheWindowOrEndsTheProgram) {
    world.writeText(u"norvane.dat"_qs, u"0\t2014/07/02 09:00:05\t3\t\t大和\t\t\t\t0\t0\r\n"
                                       u"0\t2014/07/02 10:00:00\t2\t\t海上護衛任務\t\t\t\t0\t0\r\n"_qs);
    auto program = makeProgram();
    ASSERT_TRUE(program->Main());
    ASSERT_TRUE(QTest::qWaitFor([&program] { return program->trayIcon() != nullptr; }));
    EXPECT_EQ(program->trayIcon()->toolTip(), u"Norvane - 20140702版\n次: 07/02 09:00:05 建造 大和"_qs);
    // Ten seconds take the clock past 09:00:05 but not to 10:00:00. The tick is made by hand, so
    // the test need not wait for a timer.
    world.clock.advance(10);
    program->scheduler().tick();
    EXPECT_EQ(program->trayIcon()->toolTip(),
              u"Norvane - 20140702版\n次: 07/02 10:00:00 遠征 海上護衛任務"_qs);

    program->mainWindow().hide();
    auto *icon = program->trayIcon()->findChild<QSystemTrayIcon *>();
    ASSERT_TRUE(icon && icon->contextMenu());
    // The tests rely on the order: the item that shows the window is first and the one that ends
    // the program is last.
    const QList<QAction *> items = icon->contextMenu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), u"表示"_qs);
    items[0]->trigger();
    EXPECT_TRUE(program->mainWindow().isVisible());
    EXPECT_TRUE(exitCodes.isEmpty());
    items[2]->trigger();
    EXPECT_EQ(exitCodes, QList<int>{0});
    EXPECT_TRUE(world.files().contains(u"norvane.ini"_qs));
}

// The base holds the name that caseName turns into the test's suffix. bootMode is written to the
// settings as MODE: 0 puts the main window in use, 1 the compact one.
struct TrayCase : NamedCase {
    int bootMode;
};

// A fixture of its own, so that the plain tests of ProgramTest are not repeated for each boot
// mode.
class TrayDoubleClick : public ProgramTest, public testing::WithParamInterface<TrayCase> {};

// The double click hides the window in use and brings it back; the other one stays hidden.
TEST_P(TrayDoubleClick, TogglesTheWindowInUseAndNeverShowsBoth) {
    world.writeText(u"norvane.ini"_qs,
                    u"[BOOT]\r\nMODE="_qs + QString::number(GetParam().bootMode) + u"\r\n"_qs);
    auto program = makeProgram();
    ASSERT_TRUE(program->Main());
    ASSERT_TRUE(QTest::qWaitFor([&program] { return program->trayIcon() != nullptr; }));
    // The two windows are of different classes, and the cast to QWidget gives the conditional a
    // common type.
    QWidget &inUse =
        GetParam().bootMode ? static_cast<QWidget &>(program->compactWindow()) : program->mainWindow();
    QWidget &other =
        GetParam().bootMode ? static_cast<QWidget &>(program->mainWindow()) : program->compactWindow();
    auto *icon = program->trayIcon()->findChild<QSystemTrayIcon *>();
    ASSERT_TRUE(icon);

    // The window in use starts out visible. The second round shows that hiding still works after
    // the window has been brought back.
    for (const bool shownAfter : {false, true, false, true}) {
        // The signal is sent by hand, so no real tray has to be there to be clicked.
        emit icon->activated(QSystemTrayIcon::DoubleClick);
        EXPECT_EQ(inUse.isVisible(), shownAfter);
        EXPECT_FALSE(other.isVisible());
    }
    program->LastProc();
}

INSTANTIATE_TEST_SUITE_P(BootModes, TrayDoubleClick,
                         testing::Values(TrayCase{"MainWindowInUse", 0}, TrayCase{"CompactWindowInUse", 1}),
                         caseName);

TEST_F(ProgramTest, EachFileThatCannotBeWrittenIsReportedAndShutdownStillEnds) {
    auto program = makeProgram();
    ASSERT_TRUE(program->Main());
    // Comes after Main, so that the start itself runs undisturbed and only the writing fails.
    blockEveryFile();
    program->LastProc();
    // All seven are there and in order, so a failed file does not keep the later ones from being
    // tried. The exit code is still 0.
    EXPECT_EQ(world.prompts.messages(), ShutdownFailures) << "the user who closed the program sees each";
    EXPECT_TRUE(systemLog.isEmpty());
    EXPECT_EQ(exitCodes, QList<int>{0});
    EXPECT_FALSE(platform::NamedMutex::exists("norvaneMutex"));
    EXPECT_TRUE(dataFolderFree());
}

// A mascot host that accepts and never answers holds up neither the user who quits nor the next
// start: the windows go, the files are written and the locks are free while the exchange still
// hangs, and shutdown lets it go.
TEST_F(ProgramTest, QuittingDuringAHungExchangeEndsWithoutWaitingForIt) {
    // Puts the library, under its own file name, into the folder the program is given as its
    // installation folder. The build supplies the path.
    const QString library = QStringLiteral(MBRLINK_PATH);
    QFile::copy(library, world.executableFolder.filePath(QFileInfo(library).fileName()));
    FakePeer mascot({"sakura"}, replyWith({}, PeerClose::Never));
    auto program = makeProgram();
    ASSERT_TRUE(program->Main());
    AppContext &ctx = program->context();
    ctx.settings.SendSSTP = true;
    // The peer's port is known only at run time, so it is set in the running program instead of in
    // the settings file.
    ctx.settings.PortSSTP = QString::number(mascot.port());
    // Atomic because the exchange runs on another thread. Shared with the hook because the
    // exchange may outlast this function, when a local flag would be gone.
    auto exchanging = std::make_shared<std::atomic<bool>>(false);
    // Wraps the real SendSstp, so the flag is true just as long as the exchange lasts.
    program->scheduler().completion().hooks.SendSstp =
        [exchanging](AppContext &exchangeContext, qint32 port, const QString &script, const QString &name,
                     const QString &memo) {
            *exchanging = true;
            const QString result = SendSstp(exchangeContext, port, script, name, memo);
            *exchanging = false;
            return result;
        };
    // Due at the current time, so the next tick completes it and starts the exchange.
    addTimeTable(ctx, {.dueAt = world.clock.now(), .category = 3, .memo = u"hung"_qs});
    program->scheduler().tick();
    // The flag alone shows that the hook was entered; the request count shows that the peer has
    // been asked and the program is waiting for its answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return *exchanging && mascot.requests().size() == 1; }, 4000));

    program->mainWindow().close();
    EXPECT_EQ(exitCodes, QList<int>{0});
    EXPECT_TRUE(*exchanging) << "shutdown waited for the peer";
    EXPECT_FALSE(program->mainWindow().isVisible());
    EXPECT_NE(world.readText(u"norvane.dat"_qs).indexOf(u"hung"_qs), -1);
    EXPECT_FALSE(platform::NamedMutex::exists("norvaneMutex"));
    EXPECT_TRUE(dataFolderFree());
    // The first Program object still exists at this point, so the new start depends on shutdown
    // having freed both locks.
    EXPECT_TRUE(makeProgram()->Main()) << "a start right after the quit is not refused";
}

// At a signal or the session's end nobody is there to close a message box: the failures go to
// the system log and the program ends.
TEST_F(ProgramTest, ShutdownOnASignalReportsFailuresWithoutAMessageBox) {
    auto program = makeProgram();
    ASSERT_TRUE(program->Main());
    blockEveryFile();
    std::raise(SIGTERM);
    // The shutdown may need the event loop to run. The number of rounds is limited, so one that
    // does not come fails the checks below instead of hanging the test.
    for (int i = 0; i < 1000 && exitCodes.isEmpty(); ++i)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_EQ(exitCodes, QList<int>{0});
    EXPECT_TRUE(world.prompts.shown.isEmpty());
    EXPECT_EQ(systemLog, ShutdownFailures);
    EXPECT_FALSE(platform::NamedMutex::exists("norvaneMutex"));
    EXPECT_TRUE(dataFolderFree());
}

TEST_F(ProgramTest, AnErrorInsideShutdownStillEndsTheProcessAndFreesTheLocks) {
    // Declared before the program, which keeps using it until it is destroyed.
    FailingPrompts failing;
    auto program = makeProgram(failing);
    ASSERT_TRUE(program->Main());
    blockEveryFile();
    program->mainWindow().close();
    // Code 1 sets this end apart from a shutdown that merely could not write its files, which
    // gives 0.
    EXPECT_EQ(exitCodes, QList<int>{1});
    // The first report throws, so the texts of the other files do not follow. What is logged is
    // the exception's text under the name of the step it came from.
    EXPECT_EQ(systemLog, QStringList{u"outputData\r\n5:no message box"_qs});
    EXPECT_FALSE(platform::NamedMutex::exists("norvaneMutex"));
    EXPECT_TRUE(dataFolderFree());
    EXPECT_TRUE(makeProgram()->Main()) << "the next start is not refused";
}

TEST_F(ProgramTest, FatalErrorWritesNothingAndFreesTheGuard) {
    world.writeBytes(u"norvane.dat"_qs, "0\t2014/07/02 10:00:00\t3\t\tkept\r\n");
    auto program = makeProgram();
    ASSERT_TRUE(program->Main());
    // Lets what Main has queued take place, so that the tray icon has a chance to exist before the
    // error hides it.
    QCoreApplication::processEvents();
    // With the table emptied, a save would lose the line on disk, so the unchanged bytes below
    // prove that none took place.
    program->context().TimeTable.clear();
    program->ReportFatalError(u"Main\r\n5:boom"_qs);
    EXPECT_EQ(world.prompts.shown, QStringList{u"Norvane|Main\r\n5:boom"_qs});
    EXPECT_EQ(systemLog, QStringList{u"Main\r\n5:boom"_qs}) << "the message outlives its box";
    EXPECT_EQ(exitCodes, QList<int>{1});
    EXPECT_TRUE(dataFolderFree());
    EXPECT_EQ(world.files(), QStringList{u"norvane.dat"_qs});
    EXPECT_EQ(world.readBytes(u"norvane.dat"_qs), QByteArray("0\t2014/07/02 10:00:00\t3\t\tkept\r\n"));
    // Passes when there is no icon at all as well as when there is a hidden one.
    EXPECT_FALSE(program->trayIcon() && program->trayIcon()->isShown());
    program->mainWindow().close();
    EXPECT_EQ(world.files(), QStringList{u"norvane.dat"_qs}) << "no shutdown after a fatal error";

    auto next = makeProgram();
    EXPECT_TRUE(next->Main()) << "a new instance can start at once";
}

// Runs act on the preferences dialog once it has opened modally.
void whilePreferencesOpen(const std::function<void(FrmPref &)> &act) {
    // Has to be called before the click that opens the dialog, as that click returns only after
    // the dialog has closed. The lambda keeps a copy of act, since the caller's temporary is gone
    // by the time it runs.
    answerNextModal<FrmPref>([act](FrmPref *dialog) { act(*dialog); });
}

TEST_F(ProgramTest, EitherWindowsWrenchOpensThePreferencesAndShutdownWritesWhatWasSet) {
    auto program = makeProgram();
    ASSERT_TRUE(program->Main());
    // The first opening ends with Cancel, so the ticked box must not reach the settings.
    whilePreferencesOpen([](FrmPref &dialog) {
        dialog.findChild<QCheckBox *>(u"chkSSTP"_qs)->click();
        dialog.findChild<QAbstractButton *>(u"btnCancel"_qs)->click();
    });
    QTest::mouseClick(program->mainWindow().findChild<QAbstractButton *>(u"btnPref"_qs), Qt::LeftButton);
    EXPECT_FALSE(program->context().settings.SendSSTP);
    FrmPref *opened = &program->preferences();

    QTest::mouseClick(program->mainWindow().findChild<QAbstractButton *>(u"Command8"_qs), Qt::LeftButton);
    whilePreferencesOpen([](FrmPref &dialog) {
        // This click turns the setting on only if the box starts out clear again. Had the
        // cancelled tick stayed, it would be turned off here.
        dialog.findChild<QCheckBox *>(u"chkSSTP"_qs)->click();
        dialog.findChild<QComboBox *>(u"cboTarget"_qs)->setCurrentIndex(1);
        dialog.findChild<QListWidget *>(u"lstCTG"_qs)->setCurrentRow(1);
        QLineEdit *name = dialog.findChild<QLineEdit *>(u"txtCTG"_qs);
        // Choosing the row puts the category's name into the field. End moves the cursor behind
        // it, so 遠征 becomes 遠征Ex.
        QTest::keyClick(name, Qt::Key_End);
        QTest::keyClicks(name, u"Ex"_qs);
        dialog.findChild<QAbstractButton *>(u"btnSet"_qs)->click();
    });
    QTest::mouseClick(program->compactWindow().findChild<QAbstractButton *>(u"btnSet"_qs), Qt::LeftButton);
    EXPECT_TRUE(program->context().settings.SendSSTP);
    EXPECT_EQ(&program->preferences(), opened) << "one dialog, kept between openings";

    // The compact window's close runs the shutdown too, just as the main window's does.
    program->compactWindow().close();
    EXPECT_TRUE(world.readText(u"norvane.ini"_qs).contains(u"sendSSTP=True\r\n"_qs));
    EXPECT_EQ(world.readText(u"category2.dat"_qs), u"1\t入渠\t0\r\n2\t遠征Ex\t1\r\n3\t建造\t2\r\n"_qs);
}

// A new user adds an entry, keeps it on a preset button, starts it again from there and clears
// the button: at exit the files hold the two entries and no preset.
TEST_F(ProgramTest, AnEntryKeptOnAPresetStartedAgainAndClearedLeavesTwoEntriesAndNoPreset) {
    // The times in the file follow from this: 900 seconds after 09:00 is 09:15, and the start from
    // the button a minute later gives 09:16.
    world.clock.set(at(2014, 7, 2, 9, 0));
    // The dialogs run event loops of their own, where the clock adds the automatic entries.
    world.writeText(u"norvane.ini"_qs, u"[EVENT]\r\nautoSet=False\r\n"_qs);
    auto program = makeProgram();
    ASSERT_TRUE(program->Main());
    FrmTop &top = program->mainWindow();
    EXPECT_FALSE(top.presetButton(0)->isEnabled());
    FrmTime &entry = top.frmTime();
    FrmPriset &registration = entry.frmPriset();
    // Both dialogs are modal, so the work for each is arranged before the call that opens it: for
    // the entry dialog before showFrmTime, for the registration before clickMemory.
    workNextModal(entry, [&] {
        entry.findChild<QComboBox *>(u"cboCat"_qs)->setCurrentIndex(2);
        entry.findChild<QComboBox *>(u"cboSubCat"_qs)->setCurrentIndex(1);
        entry.setCarbonCopy();
        // No button is chosen, so the first in the list, slot 0, takes the record.
        workNextModal(registration, [&] { registration.clickPrisetMemory(); });
        entry.clickMemory();
        entry.clickSetTime();
    });
    top.showFrmTime();
    // The test makes no call to refresh: registering has already updated the button and its tip.
    EXPECT_TRUE(top.presetButton(0)->isEnabled());
    EXPECT_EQ(top.presetButton(0)->toolTip(), u"練習航海"_qs);

    world.clock.advance(60);
    top.presetButton(0)->click();
    world.prompts.answers = {true};
    // Opening the menu tells the row which button clearButton means. The answer is ready by then,
    // as clearing asks first.
    top.presetButtonRow().openMenu(0, {});
    top.presetButtonRow().clearButton();
    EXPECT_FALSE(top.presetButton(0)->isEnabled());

    program->LastProc();
    EXPECT_EQ(world.readText(u"norvane.dat"_qs),
              u"0\t2014/07/02 09:15:00\t2\texp001\t練習航海\t\t\t\t0\t900\r\n"
              "0\t2014/07/02 09:16:00\t2\texp001\t練習航海\t\t\t\t0\t900\r\n"_qs);
    // The cleared preset leaves no line behind, not even one with 0 seconds.
    EXPECT_EQ(world.readBytes(u"newpriset.dat"_qs), QByteArray());
}

TEST_F(ProgramTest, PresetsFromTheFileEnableTheirButtonsAtStartUp) {
    // Slot 3 has two live records and slot 1 one with 0 seconds, which counts as deleted. Main has
    // to set the buttons from them, as the test does not refresh.
    world.writeText(u"newpriset.dat"_qs,
                    u"3\t600\t2\t\t遠征\r\n3\t900\t1\t\t入渠\r\n1\t0\t1\t\t消去済み\r\n"_qs);
    auto program = makeProgram();
    ASSERT_TRUE(program->Main());
    FrmTop &top = program->mainWindow();
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(top.presetButton(slot)->isEnabled(), slot == 3) << slot;
    EXPECT_EQ(top.presetButton(3)->toolTip(), u"遠征 / 入渠"_qs);
    EXPECT_EQ(top.presetButton(1)->toolTip(), QString());
}

} // namespace
