// A second copy started while one runs is refused and leaves the running copy and every file of
// the folder as they were.
#include "ProgramProcess.h"
#include "SampleTables.h"

#include <QDir>
#include <csignal>
#include <gtest/gtest.h>

namespace {

std::map<QString, QByteArray> folderContents(const ProgramFolder &folder) {
    return readFiles(folder.w, QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name));
}

} // namespace

TEST(SingleInstance, SecondCopyIsRefusedAndTouchesNoFile) {
    ProgramFolder folder;
    saveSampleTables(folder.w, 30);
    const auto prepared = readFiles(folder.w, DataFiles);
    ProgramProcess first(folder.path());
    ASSERT_TRUE(first.waitForInstanceMutex());
    const auto before = folderContents(folder);

    ProgramProcess second(folder.path());
    ASSERT_TRUE(waitUntil([&] { return second.catchesTermination() || !second.running(); }, 20s));
    EXPECT_FALSE(second.waitForExit(1500ms)) << "the refusal message waits for the user";
    EXPECT_EQ(folderContents(folder), before);
    second.sendSignal(SIGTERM);
    EXPECT_EQ(second.waitForExit(20s), 0);

    EXPECT_EQ(folderContents(folder), before);
    EXPECT_TRUE(first.running());
    EXPECT_TRUE(first.holdsInstanceMutex());
    first.sendSignal(SIGTERM);
    EXPECT_EQ(first.waitForExit(20s), 0);
    EXPECT_EQ(readFiles(folder.w, DataFiles), prepared) << "the first copy still saves what it loaded";
}
