// The players against a real (null) audio sink: what the sink plays shows that closing stops
// exactly that file, that a completion starts its file afresh, that no stream waits in the sink
// between sounds, and that a file that cannot be played stays silent until it can.
#include "ui/desktop/MediaPlayers.h"
#include "SoundFilesFixture.h"
#include "support/NamedCase.h"

#include <QMediaPlayer>
#include <QPointer>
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

TEST_F(MediaPlayersTest, ACompletionWhileTheSoundPlaysStartsItAfreshInPlaceOfTheOldOne) {
    const QString bell = write(QStringLiteral("bell.wav"), silentWave(30));
    player.PlayWav(bell);
    QMediaPlayer *first = playerOf(bell);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([first] { return first->position() >= 1000; }, soundWaitMs));
    const QPointer<QMediaPlayer> firstLeft(first);

    player.PlayWav(bell);
    EXPECT_TRUE(firstLeft.isNull()) << "the old player goes at once";
    QMediaPlayer *second = playerOf(bell);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([second] { return second->position() >= 500; }, soundWaitMs));
    EXPECT_EQ(players(), 1);
    EXPECT_TRUE(QTest::qWaitFor([] { return sink->streams() == 1; }, soundWaitMs))
        << "one stream in the sink, not one per completion";
}

// A stream kept paused between sounds is what PulseAudio 16 may fail to resume.
TEST_F(MediaPlayersTest, ASoundThatHasEndedLeavesNoStreamBehindAndPlaysAgainAtTheNextCompletion) {
    const QString bell = write(QStringLiteral("bell.wav"), silentWave(0.2));
    for (int completion = 0; completion < 2; ++completion) {
        player.PlayWav(bell);
        ASSERT_NE(playerOf(bell), nullptr) << completion;
        QSignalSpy status(playerOf(bell), &QMediaPlayer::mediaStatusChanged);
        EXPECT_TRUE(QTest::qWaitFor([this] { return players() == 0; }, soundWaitMs)) << completion;
        EXPECT_TRUE(status.contains(QList<QVariant>{QVariant::fromValue(QMediaPlayer::EndOfMedia)}))
            << completion;
        EXPECT_TRUE(QTest::qWaitFor([] { return sink->streams() == 0; }, soundWaitMs)) << completion;
    }
}

struct UnplayableCase : NamedCase {
    const char *bytes; // null: no file at all
};

class UnplayableFile : public MediaPlayersTest, public testing::WithParamInterface<UnplayableCase> {};

// A missing file makes no player at all; one that cannot be played leaves none behind.
TEST_P(UnplayableFile, StaysSilentAndPlaysOnceTheFileIsASound) {
    const QString path = folder.filePath(QStringLiteral("beep1.wav"));
    if (GetParam().bytes)
        write(QStringLiteral("beep1.wav"), GetParam().bytes);
    player.PlayWav(path);
    EXPECT_EQ(playerOf(path) != nullptr, GetParam().bytes != nullptr);
    EXPECT_TRUE(QTest::qWaitFor([this] { return players() == 0; }, soundWaitMs));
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
