// An exception that escapes an event handler of the running program ends it with the fatal-error
// message. The locks are given up before the message waits for its OK, so a new start is not
// refused; the message also goes to the system log; no file is written.
#include "ProgramProcess.h"
#include "SampleTables.h"

#include <csignal>
#include <gtest/gtest.h>

TEST(FatalError, AnExceptionInAHandlerEndsTheProgramWithTheMessageAndTheLocksFreed) {
    ProgramFolder folder(QStringLiteral(FAILING_HANDLER_PROGRAM));
    saveSampleTables(folder.w, 30);
    const auto prepared = readFiles(folder.w, SavedFiles);
    ProgramProcess program(folder.path());
    ASSERT_TRUE(program.waitForInstanceMutex());
    ASSERT_TRUE(waitUntil([&] { return program.holdsLockOn(folder.dataFolderLock()); }, 20s));

    program.writeToInput("x"); // the handler throws
    EXPECT_TRUE(waitUntil(
        [&] { return !program.holdsInstanceMutex() && !program.holdsLockOn(folder.dataFolderLock()); }, 20s));
    EXPECT_TRUE(waitUntil(
        [&] { return program.errorOutput().find("\r\n5:a handler failed") != std::string::npos; }, 20s))
        << program.errorOutput();
    EXPECT_FALSE(program.waitForExit(1500ms)) << "the message box waits for the user";
    EXPECT_EQ(readFiles(folder.w, SavedFiles), prepared);

    program.sendSignal(SIGTERM); // nobody there to press OK
    EXPECT_EQ(program.waitForExit(20s), 1);
    EXPECT_EQ(readFiles(folder.w, SavedFiles), prepared) << "a fatal error writes nothing";

    ProgramProcess next(folder.path());
    EXPECT_TRUE(next.waitForInstanceMutex()) << "the next start is not refused";
    next.sendSignal(SIGTERM);
    EXPECT_EQ(next.waitForExit(20s), 0);
}
