// The completion sound as the program plays it, through the sound thread, against a real (null)
// audio sink: what is handed over plays, stops and ends with the player, and a burst of
// completions stays one stream.
#include "engine/ThreadedSoundPlayer.h"
#include "SoundFilesFixture.h"
#include "ui/desktop/MediaPlayers.h"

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

} // namespace
