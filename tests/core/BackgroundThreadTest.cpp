// The one way the program runs work off the GUI thread, and its one shutdown rule.
#include "core/BackgroundThread.h"
#include "support/ApplicationObject.h"

#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <vector>

namespace {

class BackgroundThreadTest : public testing::Test {
  protected:
    const ApplicationObject app;
};

TEST_F(BackgroundThreadTest, RunsItsWorkInOrderOnAThreadOfItsOwn) {
    BackgroundThread thread(QStringLiteral("worker"));
    std::vector<int> done;
    std::vector<QThread *> threads;
    std::promise<void> last;
    for (int i = 1; i <= 3; ++i)
        thread.post([&done, &threads, i] {
            done.push_back(i);
            threads.push_back(QThread::currentThread());
        });
    thread.post([&last] { last.set_value(); });
    last.get_future().wait();
    EXPECT_EQ(done, (std::vector<int>{1, 2, 3}));
    for (QThread *t : threads) {
        EXPECT_NE(t, QThread::currentThread());
        EXPECT_EQ(t->objectName(), QStringLiteral("worker"));
    }
    EXPECT_TRUE(thread.finish(std::chrono::seconds(10)));
}

// A piece that hangs is waited for no longer than the bound; what was queued behind it never
// runs, not even once the hung piece returns; and nothing handed over later runs either.
TEST_F(BackgroundThreadTest, ShutdownLetsAHungPieceGoAndDropsWhatWaitsBehindIt) {
    auto release = std::make_shared<std::promise<void>>();
    auto started = std::make_shared<std::promise<QThread *>>();
    auto behind = std::make_shared<std::atomic<bool>>(false);
    BackgroundThread thread(QStringLiteral("worker"));
    thread.post([release, started] {
        started->set_value(QThread::currentThread());
        release->get_future().wait();
    });
    thread.post([behind] { *behind = true; });
    QThread *worker = started->get_future().get();

    EXPECT_FALSE(thread.finish(std::chrono::milliseconds(20)));
    thread.post([behind] { *behind = true; });
    release->set_value();
    ASSERT_TRUE(worker->wait(10'000)) << "the let-go thread ends once its piece returns";
    EXPECT_FALSE(*behind);
}

} // namespace
