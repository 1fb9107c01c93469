// The players against a real (null) audio sink: what the sink plays shows that closing stops
// exactly that file, that a completion starts the one player of its file again, and that a file
// that cannot be played stays silent until it can.
#include "ui/desktop/MediaPlayers.h"
#include "SoundFilesFixture.h"
#include "support/NamedCase.h"

#include <QMediaPlayer>
#include <QSignalSpy>

namespace {

class MediaPlayersTest : public SoundFilesFixture {
  protected:
    QMediaPlayer *playerOf(const QString &path) {
        for (QMediaPlayer *media : player.findChildren<QMediaPlayer *>())
            if (media->source() == QUrl::fromLocalFile(path))
                return media;
        return nullptr;
    }
    qsizetype players() { return player.findChildren<QMediaPlayer *>().size(); }

    MediaPlayers player;
};

TEST_F(MediaPlayersTest, ClosingStopsTheSoundOfThatFileAndNoOther) {
    const QString first = write(QStringLiteral("first bell.wav"), silentWave(30));
    const QString second = write(QStringLiteral("second bell.wav"), silentWave(30));
    player.CloseWav(first);
    EXPECT_EQ(players(), 0) << "closing a file that never played is ignored";

    player.PlayWav(first);
    player.PlayWav(second);
    ASSERT_TRUE(playingStreamsBecome(2));

    QMediaPlayer *secondPlayer = playerOf(second);
    ASSERT_NE(secondPlayer, nullptr);
    player.CloseWav(first);
    EXPECT_EQ(secondPlayer->playbackState(), QMediaPlayer::PlayingState);
    EXPECT_TRUE(playingStreamsBecome(1));
    player.CloseWav(second);
    EXPECT_TRUE(playingStreamsBecome(0));
}

TEST_F(MediaPlayersTest, ACompletionWhileTheSoundPlaysStartsItsOnePlayerAgain) {
    const QString bell = write(QStringLiteral("bell.wav"), silentWave(30));
    player.PlayWav(bell);
    QMediaPlayer *media = playerOf(bell);
    ASSERT_NE(media, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([media] { return media->position() >= 1000; }, soundWaitMs));

    player.PlayWav(bell);
    player.PlayWav(bell);
    EXPECT_TRUE(QTest::qWaitFor([media] { return media->position() < 500; }, soundWaitMs));
    EXPECT_EQ(players(), 1);
    EXPECT_TRUE(playingStreamsBecome(1));
    EXPECT_EQ(sink->streams(), 1) << "one stream in the sink, not one per completion";
}

TEST_F(MediaPlayersTest, ASoundThatHasEndedPlaysAgainAtTheNextCompletion) {
    const QString bell = write(QStringLiteral("bell.wav"), silentWave(0.2));
    player.PlayWav(bell);
    ASSERT_NE(playerOf(bell), nullptr);
    QSignalSpy status(playerOf(bell), &QMediaPlayer::mediaStatusChanged);
    const auto ends = [&status] {
        return status.count(QList<QVariant>{QVariant::fromValue(QMediaPlayer::EndOfMedia)});
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends() == 1; }, soundWaitMs));

    player.PlayWav(bell);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ends() == 2; }, soundWaitMs));
    EXPECT_EQ(players(), 1);
}

struct UnplayableCase : NamedCase {
    const char *bytes; // null: no file at all
};

class UnplayableFile : public MediaPlayersTest, public testing::WithParamInterface<UnplayableCase> {};

// A missing file makes no player at all; one that failed is not loaded again until it changed.
TEST_P(UnplayableFile, StaysSilentAndPlaysOnceTheFileIsASound) {
    const QString path = folder.filePath(QStringLiteral("beep1.wav"));
    if (GetParam().bytes)
        write(QStringLiteral("beep1.wav"), GetParam().bytes);
    player.PlayWav(path);
    QMediaPlayer *media = playerOf(path);
    ASSERT_EQ(media != nullptr, GetParam().bytes != nullptr);
    if (media) {
        ASSERT_TRUE(
            QTest::qWaitFor([media] { return media->error() != QMediaPlayer::NoError; }, soundWaitMs));
        player.PlayWav(path);
        EXPECT_EQ(playerOf(path), media);
        EXPECT_NE(media->error(), QMediaPlayer::NoError) << "the failed file was loaded again";
    }
    EXPECT_EQ(sink->playingStreams(), 0);

    write(QStringLiteral("beep1.wav"), silentWave(30));
    player.PlayWav(path);
    EXPECT_TRUE(playingStreamsBecome(1));
    EXPECT_EQ(players(), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, UnplayableFile,
                         testing::Values(UnplayableCase{{"Missing"}, nullptr},
                                         UnplayableCase{{"NotASound"}, "this is a text, not a wave"}),
                         caseName);

} // namespace
