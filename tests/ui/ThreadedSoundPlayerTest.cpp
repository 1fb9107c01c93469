// The completion sound as the program plays it, through the sound thread, against a real (null)
// audio sink: what is handed over plays, stops and ends with the player, and a burst of
// completions stays one stream.
#include "ui/desktop/ThreadedSoundPlayer.h"
#include "SoundFilesFixture.h"
#include "ui/desktop/MediaPlayers.h"

#include <QSemaphore>
#include <atomic>
#include <optional>

namespace {

using ThreadedSoundPlayerTest = SoundFilesFixture;

std::unique_ptr<SoundPlayer> makeMediaPlayers() {
    return std::make_unique<MediaPlayers>();
}

TEST_F(ThreadedSoundPlayerTest, PlaysAndClosesOnItsThreadWithOneStreamPerFile) {
    const QString bell = write(QStringLiteral("bell.wav"), silentWave(30));
    ThreadedSoundPlayer player(makeMediaPlayers);
    player.CloseWav(bell);

    for (int completion = 0; completion < 5; ++completion)
        player.PlayWav(bell);
    EXPECT_TRUE(playingStreamsBecome(1));
    EXPECT_EQ(sink->streams(), 1) << "one stream in the sink, not one per completion";

    player.CloseWav(bell);
    EXPECT_TRUE(playingStreamsBecome(0));
    player.PlayWav(bell);
    EXPECT_TRUE(playingStreamsBecome(1)) << "a closed sound plays again at the next completion";
}

TEST_F(ThreadedSoundPlayerTest, EndingTheProgramEndsTheSoundAndItsThread) {
    const QString bell = write(QStringLiteral("bell.wav"), silentWave(30));
    std::optional<ThreadedSoundPlayer> player(std::in_place, makeMediaPlayers);
    player->PlayWav(bell);
    ASSERT_TRUE(playingStreamsBecome(1));

    player.reset();
    EXPECT_TRUE(QTest::qWaitFor([] { return sink->streams() == 0; }, soundWaitMs));
}

// Counts the plays that reach the back end; a play of "gate" holds the sound thread until the
// test opens it, so that the plays behind it are all waiting at once.
class GatedCountingPlayer final : public SoundPlayer {
  public:
    GatedCountingPlayer(QSemaphore &gate, std::atomic<int> &bellPlays) : gate_(gate), bellPlays_(bellPlays) {}
    void PlayWav(const QString &path) override {
        if (path == QLatin1String("gate"))
            gate_.acquire();
        else if (path == QLatin1String("bell"))
            ++bellPlays_;
    }
    void CloseWav(const QString &) override {}

  private:
    QSemaphore &gate_;
    std::atomic<int> &bellPlays_;
};

TEST(ThreadedSoundPlayerBurst, PlaysOfOneFileWaitingTogetherReachThePlayerOnce) {
    QSemaphore gate;
    std::atomic<int> bellPlays = 0;
    std::optional<ThreadedSoundPlayer> player(
        std::in_place, [&] { return std::make_unique<GatedCountingPlayer>(gate, bellPlays); });
    player->PlayWav(QStringLiteral("gate"));
    for (int completion = 0; completion < 50; ++completion)
        player->PlayWav(QStringLiteral("bell"));
    gate.release();
    player.reset(); // waits for every play handed over

    EXPECT_EQ(bellPlays, 1);
}

} // namespace
