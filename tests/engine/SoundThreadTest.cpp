// The sound thread's hand-overs and its end, with a player that records what reaches it: plays
// waiting together, and a player that hangs in the sound server at the end of the program.
#include "engine/ThreadedSoundPlayer.h"
#include "support/ApplicationObject.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <optional>

namespace {

// Counts the plays that reach the back end; a play of "gate" holds the sound thread until the
// test opens it, so that the plays behind it are all waiting at once, and a play of "last" tells
// the test that the thread has come through them.
class GatedCountingPlayer final : public SoundPlayer {
  public:
    GatedCountingPlayer(QSemaphore &gate, QSemaphore &last, std::atomic<int> &bellPlays)
        : gate_(gate), last_(last), bellPlays_(bellPlays) {}
    void PlayWav(const QString &path) override {
        if (path == QLatin1String("gate"))
            gate_.acquire();
        else if (path == QLatin1String("bell"))
            ++bellPlays_;
        else if (path == QLatin1String("last"))
            last_.release();
    }
    void CloseWav(const QString &) override {}

  private:
    QSemaphore &gate_;
    QSemaphore &last_;
    std::atomic<int> &bellPlays_;
};

TEST(ThreadedSoundPlayerBurst, PlaysOfOneFileWaitingTogetherReachThePlayerOnce) {
    const ApplicationObject app;
    QSemaphore gate;
    QSemaphore last;
    std::atomic<int> bellPlays = 0;
    ThreadedSoundPlayer player([&] { return std::make_unique<GatedCountingPlayer>(gate, last, bellPlays); });
    player.PlayWav(QStringLiteral("gate"));
    for (int completion = 0; completion < 50; ++completion)
        player.PlayWav(QStringLiteral("bell"));
    player.PlayWav(QStringLiteral("last"));
    gate.release();
    ASSERT_TRUE(last.tryAcquire(1, 10'000));

    EXPECT_EQ(bellPlays, 1);
}

// A player whose end hangs, as a pipeline stuck in the sound server does.
class HangingPlayer final : public SoundPlayer {
  public:
    HangingPlayer(QSemaphore &release, std::atomic<QThread *> &madeOn, std::atomic<QThread *> &deletedOn)
        : release_(release), deletedOn_(deletedOn) {
        madeOn = QThread::currentThread();
    }
    ~HangingPlayer() override {
        deletedOn_ = QThread::currentThread();
        release_.acquire();
    }
    void PlayWav(const QString &) override {}
    void CloseWav(const QString &) override {}

  private:
    QSemaphore &release_;
    std::atomic<QThread *> &deletedOn_;
};

TEST(ThreadedSoundPlayerEnd, DeletesThePlayerOnItsThreadAndWaitsForItNoLongerThanTheBound) {
    const ApplicationObject app;
    QSemaphore release;
    std::atomic<QThread *> madeOn = nullptr;
    std::atomic<QThread *> deletedOn = nullptr;
    std::optional<ThreadedSoundPlayer> player(
        std::in_place, [&] { return std::make_unique<HangingPlayer>(release, madeOn, deletedOn); },
        std::chrono::milliseconds(50));
    player->PlayWav(QStringLiteral("bell"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return madeOn != nullptr; }, 10'000));

    player.reset();
    EXPECT_NE(madeOn, QThread::currentThread());
    EXPECT_EQ(deletedOn, madeOn.load()) << "deleted on the thread that made it, as the thread ends";
    release.release();
    ASSERT_TRUE(madeOn.load()->wait(10'000)) << "the let-go thread ends once the player is gone";
}

} // namespace
