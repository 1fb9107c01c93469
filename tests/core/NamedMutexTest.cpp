/*
 * Checks that a named mutex is visible by name exactly while some object holds it, whether the
 * other side is a second object, a forked process or a polling thread. The fixture points
 * XDG_RUNTIME_DIR at a temporary directory before each test and unsets it afterwards, without
 * restoring an earlier value.
 */
#include "core/platform/NamedMutex.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

class NamedMutexTest : public ::testing::Test {
  protected:
    void SetUp() override { qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8()); }
    void TearDown() override { qunsetenv("XDG_RUNTIME_DIR"); }
    QTemporaryDir runtime;
};

TEST_F(NamedMutexTest, ExistsOnlyWhileHeld) {
    EXPECT_FALSE(platform::NamedMutex::exists("norvaneMutex"));
    {
        platform::NamedMutex m;
        ASSERT_TRUE(m.create("norvaneMutex"));
        EXPECT_TRUE(platform::NamedMutex::exists("norvaneMutex"));
        platform::NamedMutex second;
        EXPECT_FALSE(second.create("norvaneMutex"));
        EXPECT_FALSE(platform::NamedMutex::exists("other"));
    }
    EXPECT_FALSE(platform::NamedMutex::exists("norvaneMutex")) << "released with its owner";
    EXPECT_FALSE(platform::NamedMutex::exists("../escape"));
}

TEST_F(NamedMutexTest, SeenFromAnotherProcessAndFreedWhenItDies) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        platform::NamedMutex m;
        const char ok = m.create("sakura") ? '1' : '0';
        (void)write(ready[1], &ok, 1);
        // The child must stay alive to keep holding the mutex. SIGKILL ends it here, so m's
        // destructor never runs and the release has to come from the process's death alone.
        pause();
        _exit(0);
    }
    char ok = 0;
    // Blocks until the child has tried to take the mutex, so the checks below cannot run ahead of
    // it.
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');
    EXPECT_TRUE(platform::NamedMutex::exists("sakura"));
    platform::NamedMutex mine;
    EXPECT_FALSE(mine.create("sakura"));
    kill(child, SIGKILL);
    // kill only sends the signal; waiting here makes sure the child is gone before the name is
    // looked up again.
    waitpid(child, nullptr, 0);
    EXPECT_FALSE(platform::NamedMutex::exists("sakura"));
    EXPECT_TRUE(mine.create("sakura"));
}

// A look from another thread, as another program's look would be, never holds the mutex even
// for a moment: every take in the meantime succeeds.
TEST_F(NamedMutexTest, ALookNeverTakesTheMutex) {
    std::atomic<bool> done{false};
    std::thread looker([&] {
        while (!done)
            (void)platform::NamedMutex::exists("norvaneMutex");
    });
    int refused = 0;
    for (int i = 0; i < 2000; ++i) {
        platform::NamedMutex m;
        refused += m.create("norvaneMutex") ? 0 : 1;
    }
    done = true;
    looker.join();
    EXPECT_EQ(refused, 0);
}
