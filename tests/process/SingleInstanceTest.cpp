// A second copy started while one runs is refused and leaves the running copy and every file of
// the folder as they were: also when it runs with another runtime folder (a desktop session and
// an ssh login), where the named mutex does not see the first copy but the data folder's lock does.
#include "ProgramProcess.h"
#include "SampleTables.h"
#include "fakes/PrivateBus.h"

#include <QDBusConnectionInterface>
#include <QDir>
#include <csignal>
#include <gtest/gtest.h>

namespace {

std::map<QString, QByteArray> folderContents(const ProgramFolder &folder) {
    return readFiles(folder.w, QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name));
}

class SingleInstance : public ::testing::TestWithParam<bool> {
  protected:
    bool anotherRuntimeFolder() const { return GetParam(); }
};

// A session bus on which nobody answers the second copy: the case of the refusal message.
const std::string WithoutASessionBus = "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent";

} // namespace

TEST_P(SingleInstance, SecondCopyIsRefusedAndTouchesNoFile) {
    ProgramFolder folder;
    saveSampleTables(folder.w, 30);
    const auto prepared = readFiles(folder.w, DataFiles);
    ProgramProcess first(folder.path(), {WithoutASessionBus});
    ASSERT_TRUE(first.waitForInstanceMutex());
    ASSERT_TRUE(waitUntil([&] { return first.holdsLockOn(folder.dataFolderLock()); }, 20s));
    const auto before = folderContents(folder);

    QTemporaryDir otherRuntime;
    ProgramProcess second(
        folder.path(),
        anotherRuntimeFolder()
            ? EnvironmentOverrides{WithoutASessionBus, "XDG_RUNTIME_DIR=" + otherRuntime.path().toStdString()}
            : EnvironmentOverrides{WithoutASessionBus});
    ASSERT_TRUE(waitUntil([&] { return second.catchesTermination() || !second.running(); }, 20s));
    EXPECT_FALSE(second.waitForExit(1500ms)) << "the refusal message waits for the user";
    EXPECT_FALSE(second.holdsInstanceMutex()) << "a mutex of its own runtime folder is given back";
    EXPECT_FALSE(second.holdsLockOn(folder.dataFolderLock()));
    EXPECT_EQ(folderContents(folder), before);
    second.sendSignal(SIGTERM);
    EXPECT_EQ(second.waitForExit(20s), 0);

    EXPECT_EQ(folderContents(folder), before);
    EXPECT_TRUE(first.running());
    EXPECT_TRUE(first.holdsInstanceMutex());
    EXPECT_TRUE(first.holdsLockOn(folder.dataFolderLock()));
    first.sendSignal(SIGTERM);
    EXPECT_EQ(first.waitForExit(20s), 0);
    EXPECT_EQ(readFiles(folder.w, DataFiles), prepared) << "the first copy still saves what it loaded";
}

INSTANTIATE_TEST_SUITE_P(RuntimeFolders, SingleInstance, ::testing::Bool(), [](const auto &info) {
    return info.param ? std::string("AnotherRuntimeFolder") : std::string("SameRuntimeFolder");
});

// Two copies started in the same moment: the locks alone decide, so exactly one of each pair
// runs, however the two starts interleave.
TEST(SingleInstanceRace, OfTwoCopiesStartedTogetherExactlyOneRuns) {
    for (int pair = 0; pair < 20; ++pair) {
        ProgramFolder folder;
        ProgramProcess first(folder.path(), {WithoutASessionBus}),
            second(folder.path(), {WithoutASessionBus});
        const auto runs = [&](const ProgramProcess &copy) {
            return copy.holdsInstanceMutex() && copy.holdsLockOn(folder.dataFolderLock());
        };
        ASSERT_TRUE(waitUntil([&] { return runs(first) || runs(second); }, 30s)) << "pair " << pair;
        for (const ProgramProcess *copy : {&first, &second})
            EXPECT_TRUE(copy->waitUntilIdle(30s)) << "pair " << pair;
        EXPECT_TRUE(first.running() && second.running()) << "the refused copy waits for the user";
        EXPECT_NE(first.holdsInstanceMutex(), second.holdsInstanceMutex()) << "pair " << pair;
        EXPECT_NE(first.holdsLockOn(folder.dataFolderLock()), second.holdsLockOn(folder.dataFolderLock()))
            << "pair " << pair;
        for (ProgramProcess *copy : {&first, &second}) {
            copy->sendSignal(SIGTERM);
            EXPECT_EQ(copy->waitForExit(20s), 0) << "pair " << pair;
        }
    }
}

// On a session bus the second copy asks the running one to come forward and ends at once with
// status 0, without the message; an owner of the name that does not answer gets the message.
TEST(SingleInstanceOnASessionBus, ASecondStartBringsTheRunningProgramForwardAndEnds) {
    PrivateBus bus;
    const EnvironmentOverrides session{"DBUS_SESSION_BUS_ADDRESS=" + bus.address().toStdString()};
    ProgramFolder folder;
    ProgramProcess first(folder.path(), session);
    const QDBusConnection watcher = bus.connect(QStringLiteral("watcher"));
    ASSERT_TRUE(waitUntil(
        [&] { return watcher.interface()->isServiceRegistered(u"org.norvane.Norvane"_qs).value(); }, 20s));

    ProgramProcess second(folder.path(), session);
    EXPECT_EQ(second.waitForExit(20s), 0);
    EXPECT_EQ(second.errorOutput(), "");
    EXPECT_TRUE(first.running());
    EXPECT_TRUE(first.holdsLockOn(folder.dataFolderLock()));
    first.sendSignal(SIGTERM);
    EXPECT_EQ(first.waitForExit(20s), 0);
}

TEST(SingleInstanceOnASessionBus, WhenTheNamesOwnerDoesNotAnswerTheMessageIsShown) {
    PrivateBus bus;
    const EnvironmentOverrides session{"DBUS_SESSION_BUS_ADDRESS=" + bus.address().toStdString()};
    ProgramFolder folder;
    ProgramProcess first(folder.path(), {WithoutASessionBus});
    ASSERT_TRUE(waitUntil([&] { return first.holdsLockOn(folder.dataFolderLock()); }, 20s));
    QDBusConnection impostor = bus.connect(QStringLiteral("impostor"));
    ASSERT_TRUE(impostor.registerService(QStringLiteral("org.norvane.Norvane")));

    ProgramProcess second(folder.path(), session);
    ASSERT_TRUE(waitUntil([&] { return second.catchesTermination() || !second.running(); }, 20s));
    EXPECT_FALSE(second.waitForExit(2500ms)) << "the refusal message waits for the user";
    second.sendSignal(SIGTERM);
    EXPECT_EQ(second.waitForExit(20s), 0);
    first.sendSignal(SIGTERM);
    EXPECT_EQ(first.waitForExit(20s), 0);
}
