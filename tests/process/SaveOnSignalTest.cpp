// Termination signals (kill, logout, Ctrl+C in a terminal) end the program through its normal
// shutdown, which writes the settings and every data file.
#include "ProgramProcess.h"
#include "SampleTables.h"

#include <csignal>
#include <gtest/gtest.h>

// Each test starts the installed program in a new temporary folder, waits until it holds the
// instance mutex, sends one signal and expects exit code 0 within 20 seconds. A process ended by
// the signal itself would report 128 plus its number, such as 143 for SIGTERM.
TEST(SaveOnSignal, EmptyFolderGetsEverySavedFile) {
    ProgramFolder folder;
    ProgramProcess program(folder.path());
    ASSERT_TRUE(program.waitForInstanceMutex());
    program.sendSignal(SIGTERM);
    EXPECT_EQ(program.waitForExit(20s), 0);
    for (const QString &name : SavedFiles)
        EXPECT_TRUE(folder.w.exists(name)) << name.toStdString();
}

class SaveOnSignalTest : public ::testing::TestWithParam<int> {};

TEST_P(SaveOnSignalTest, PreparedFilesSurviveByteForByte) {
    ProgramFolder folder;
    saveSampleTables(folder.w, 40);
    // Only the six .dat files are compared; norvane.ini is in SavedFiles but not in DataFiles.
    const auto prepared = readFiles(folder.w, DataFiles);
    ProgramProcess program(folder.path());
    ASSERT_TRUE(program.waitForInstanceMutex());
    program.sendSignal(GetParam());
    EXPECT_EQ(program.waitForExit(20s), 0);
    EXPECT_EQ(readFiles(folder.w, DataFiles), prepared);
    EXPECT_FALSE(program.holdsInstanceMutex());
}

// sigabbrev_np leaves out the SIG prefix, so the cases are named TERM, INT and HUP.
INSTANTIATE_TEST_SUITE_P(Signals, SaveOnSignalTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto &info) { return std::string(sigabbrev_np(info.param)); });
