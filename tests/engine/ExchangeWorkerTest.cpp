// The exchanges with one outside program, on a thread of their own: what they tell the user and
// what a window shows of them comes back to the GUI thread, and the end of the program waits for a
// hung exchange no longer than its bound.
#include "engine/ExchangeWorker.h"
#include "TestWorld.h"
#include "support/ApplicationObject.h"

#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <future>

namespace {

class ExchangeWorkerTest : public testing::Test {
  protected:
    const ApplicationObject app;
    TestWorld world;
    ExchangeWorker worker{QStringLiteral("peer"), world.ctx};
};

TEST_F(ExchangeWorkerTest, RunsInOrderOnItsOwnContextAndAnswersOnTheGuiThread) {
    QStringList ran;
    QThread *exchangeThread = nullptr;
    AppContext *exchangeContext = nullptr;
    for (const QString &name : {u"first"_qs, u"second"_qs})
        worker.post([&, name](AppContext &ctx) {
            ran.append(name);
            exchangeThread = QThread::currentThread();
            exchangeContext = &ctx;
            ctx.prompts.message(name + u" failed"_qs, u"peer"_qs);
        });
    QThread *shownOn = nullptr;
    worker.ask([](AppContext &) -> ExchangeWorker::Shown { return [] {}; });
    worker.ask(
        [&](AppContext &) -> ExchangeWorker::Shown { return [&] { shownOn = QThread::currentThread(); }; });

    ASSERT_TRUE(QTest::qWaitFor([&] { return shownOn != nullptr; }, 10'000));
    EXPECT_EQ(ran, (QStringList{u"first"_qs, u"second"_qs}));
    EXPECT_NE(exchangeThread, QThread::currentThread());
    EXPECT_NE(exchangeContext, &world.ctx);
    EXPECT_EQ(shownOn, QThread::currentThread());
    EXPECT_EQ(world.prompts.shown, (QStringList{u"peer|first failed"_qs, u"peer|second failed"_qs}));
    EXPECT_TRUE(worker.finish(std::chrono::seconds(10)));
}

// A peer that never answers: the end waits the bound and no more, and what the hung exchange
// still says once it returns reaches nobody.
TEST_F(ExchangeWorkerTest, TheEndLetsAHungExchangeGoAndHearsNothingFromIt) {
    auto release = std::make_shared<std::promise<void>>();
    auto started = std::make_shared<std::promise<QThread *>>();
    auto returned = std::make_shared<std::atomic<bool>>(false);
    worker.post([release, started, returned](AppContext &ctx) {
        started->set_value(QThread::currentThread());
        release->get_future().wait();
        ctx.prompts.message(u"too late"_qs, u"peer"_qs);
        *returned = true;
    });
    QThread *exchangeThread = started->get_future().get();

    EXPECT_FALSE(worker.finish(std::chrono::milliseconds(20)));
    release->set_value();
    ASSERT_TRUE(exchangeThread->wait(10'000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(*returned);
    EXPECT_TRUE(world.prompts.shown.isEmpty());
}

} // namespace
