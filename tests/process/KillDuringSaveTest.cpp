// A program killed at any moment of its shutdown leaves every file whole: each file holds either
// its old or its new complete content, never a truncated or partial one.
#include "ProgramProcess.h"
#include "SampleTables.h"

#include <csignal>
#include <gtest/gtest.h>
#include <thread>

namespace {

constexpr int largeTables = 200'000;
constexpr int spreadKills = 8;

class KillDuringSave : public ::testing::Test {
  protected:
    // A save that runs to its end gives the same bytes as the prepared files, so "old" and "new"
    // are one content here and every file must come out equal to it.
    void SetUp() override {
        saveSampleTables(folder.w, largeTables);
        const auto prepared = readFiles(folder.w, DataFiles);
        ProgramProcess program(folder.path());
        ASSERT_TRUE(startedAndIdle(program));
        const auto signalled = std::chrono::steady_clock::now();
        program.sendSignal(SIGTERM);
        ASSERT_EQ(program.waitForExit(30s), 0);
        shutdown = std::chrono::steady_clock::now() - signalled;
        ASSERT_EQ(readFiles(folder.w, DataFiles), prepared);
        saved = readFiles(folder.w, SavedFiles);
    }

    static bool startedAndIdle(const ProgramProcess &program) {
        return program.waitForInstanceMutex() && program.waitUntilIdle(30s);
    }

    ProgramFolder folder;
    std::chrono::steady_clock::duration shutdown{};
    std::map<QString, QByteArray> saved;
};

} // namespace

TEST_F(KillDuringSave, KilledAtMomentsSpreadOverTheShutdown) {
    for (int run = 0; run < spreadKills; ++run) {
        const auto delay = shutdown * (2 * run + 1) / (2 * spreadKills);
        SCOPED_TRACE(std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(delay).count()) +
                     " ms after SIGTERM");
        ProgramProcess program(folder.path());
        ASSERT_TRUE(startedAndIdle(program));
        program.sendSignal(SIGTERM);
        std::this_thread::sleep_for(delay);
        program.sendSignal(SIGKILL);
        ASSERT_TRUE(program.waitForExit(30s));
        EXPECT_EQ(readFiles(folder.w, SavedFiles), saved);
    }
}

// The moment that matters most, hit on purpose: the new content of a large file is being written
// and has not yet taken the old file's place. The first such file is norvane.dat, the second nvlog.dat.
TEST_F(KillDuringSave, KilledWhileALargeFileIsWritten) {
    for (size_t largeFile : {1u, 2u}) {
        SCOPED_TRACE("large file " + std::to_string(largeFile));
        ProgramProcess program(folder.path());
        ASSERT_TRUE(startedAndIdle(program));
        std::set<ino_t> seen;
        program.sendSignal(SIGTERM);
        const bool caughtWriting = waitUntil(
            [&] {
                seen.merge(program.unplacedFiles(1 << 20));
                return seen.size() >= largeFile;
            },
            30s);
        program.sendSignal(SIGKILL);
        ASSERT_TRUE(program.waitForExit(30s));
        EXPECT_TRUE(caughtWriting);
        EXPECT_EQ(readFiles(folder.w, SavedFiles), saved);
    }
}
