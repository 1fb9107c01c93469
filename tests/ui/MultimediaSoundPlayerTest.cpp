// The real player against a real (null) audio sink of the test's own: what the sink plays shows
// that closing stops exactly that file, that a completion starts the one player of its file
// again, and that a file that cannot be played stays silent until it can.
#include "ui/desktop/MultimediaSoundPlayer.h"
#include "fakes/NullAudioSink.h"
#include "support/NamedCase.h"

#include <QFile>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Long enough for a slow machine to start the pipeline; nothing waits this long when all is well.
constexpr int waitMs = 10'000;

// Silence as 8 kHz, 8-bit mono PCM.
QByteArray silentWave(double seconds) {
    // One byte per sample, so this number is also the length of the data: 0.2 seconds give 1600
    // samples and 1600 bytes.
    const quint32 samples = quint32(8000 * seconds);
    QByteArray wave("RIFF");
    // The parameter type fixes the width of a header field, so a plain literal such as 16 goes out
    // as four bytes here and as two through append16.
    auto append32 = [&](quint32 v) { wave.append(reinterpret_cast<const char *>(&v), 4); };
    auto append16 = [&](quint16 v) { wave.append(reinterpret_cast<const char *>(&v), 2); };
    // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk, 8 for the
    // data chunk's header, then the samples. 1600 samples make 1636.
    append32(36 + samples);
    wave.append("WAVEfmt ");
    append32(16);
    append16(1);
    append16(1);
    // Sample rate, then bytes per second. They are equal because a frame is one 8-bit mono sample;
    // more channels or wider samples would change the second, and the frame size after it.
    append32(8000);
    append32(8000);
    append16(1);
    append16(8);
    wave.append("data");
    append32(samples);
    // Unsigned 8-bit PCM rests at its midpoint, 128; a run of zeros would be a constant full
    // deflection.
    wave.append(QByteArray(samples, char(128)));
    return wave;
}

class MultimediaSoundPlayerTest : public testing::Test {
  protected:
    // One sink serves a whole suite. UnplayableFile inherits this pair and runs as a suite of its
    // own, so it gets a new sink after the first is deleted.
    static void SetUpTestSuite() { sink = new NullAudioSink; }
    static void TearDownTestSuite() {
        delete sink;
        sink = nullptr;
    }
    // A fatal failure in SetUp skips the test body, so a sink that did not start shows its own
    // reason instead of a timeout.
    void SetUp() override { ASSERT_TRUE(sink->failure().isEmpty()) << sink->failure().toStdString(); }

    // Replaces what the file held. The QFile closes on return, so the bytes are on disk before a
    // player opens the path.
    QString write(const QString &name, const QByteArray &bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    // Finds the file's player by its source among the QObject children, so the tests depend on the
    // players being owned by the object under test.
    QMediaPlayer *playerOf(const QString &path) {
        for (QMediaPlayer *media : player.findChildren<QMediaPlayer *>())
            if (media->source() == QUrl::fromLocalFile(path))
                return media;
        return nullptr;
    }
    qsizetype players() { return player.findChildren<QMediaPlayer *>().size(); }
    // Runs the event loop until the count is met and then returns at once; it shows that the count
    // was reached, not that it lasts.
    bool playingStreamsBecome(int count) {
        return QTest::qWaitFor([count] { return sink->playingStreams() == count; }, waitMs);
    }

    static inline NullAudioSink *sink = nullptr;
    QTemporaryDir folder;
    // Declared after the folder, so it is destroyed first, while its files still exist.
    MultimediaSoundPlayer player;
};

TEST_F(MultimediaSoundPlayerTest, ClosingStopsTheSoundOfThatFileAndNoOther) {
    const QString first = write(QStringLiteral("first bell.wav"), silentWave(30));
    const QString second = write(QStringLiteral("second bell.wav"), silentWave(30));
    player.CloseWav(first);
    EXPECT_EQ(players(), 0) << "closing a file that never played is ignored";

    player.PlayWav(first);
    player.PlayWav(second);
    ASSERT_TRUE(playingStreamsBecome(2));

    // Taken before the first file is closed, so that the state checked afterwards belongs to this
    // same player.
    QMediaPlayer *secondPlayer = playerOf(second);
    ASSERT_NE(secondPlayer, nullptr);
    player.CloseWav(first);
    EXPECT_EQ(secondPlayer->playbackState(), QMediaPlayer::PlayingState);
    EXPECT_TRUE(playingStreamsBecome(1));
    player.CloseWav(second);
    EXPECT_TRUE(playingStreamsBecome(0));
}

TEST_F(MultimediaSoundPlayerTest, ACompletionWhileTheSoundPlaysStartsItsOnePlayerAgain) {
    const QString bell = write(QStringLiteral("bell.wav"), silentWave(30));
    player.PlayWav(bell);
    QMediaPlayer *media = playerOf(bell);
    ASSERT_NE(media, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([media] { return media->position() >= 1000; }, waitMs));

    player.PlayWav(bell);
    player.PlayWav(bell);
    // The position had passed 1000 ms in a 30-second file, so a value below 500 can only come from
    // a restart.
    EXPECT_TRUE(QTest::qWaitFor([media] { return media->position() < 500; }, waitMs));
    EXPECT_EQ(players(), 1);
    EXPECT_TRUE(playingStreamsBecome(1));
    EXPECT_EQ(sink->streams(), 1) << "one stream in the sink, not one per completion";
}

TEST_F(MultimediaSoundPlayerTest, ASoundThatHasEndedPlaysAgainAtTheNextCompletion) {
    const QString bell = write(QStringLiteral("bell.wav"), silentWave(0.2));
    player.PlayWav(bell);
    ASSERT_NE(playerOf(bell), nullptr);
    // Connected before the event loop runs again. It watches this one player, so a second end
    // counts only if the next completion reuses it.
    QSignalSpy status(playerOf(bell), &QMediaPlayer::mediaStatusChanged);
    const auto ends = [&status] {
        return status.count(QList<QVariant>{QVariant::fromValue(QMediaPlayer::EndOfMedia)});
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends() == 1; }, waitMs));

    player.PlayWav(bell);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ends() == 2; }, waitMs));
    EXPECT_EQ(players(), 1);
}

struct UnplayableCase : NamedCase {
    const char *bytes; // null: no file at all
};

class UnplayableFile : public MultimediaSoundPlayerTest,
                       public testing::WithParamInterface<UnplayableCase> {};

// A missing file makes no player at all; one that failed is not loaded again until it changed.
TEST_P(UnplayableFile, StaysSilentAndPlaysOnceTheFileIsASound) {
    const QString path = folder.filePath(QStringLiteral("beep1.wav"));
    if (GetParam().bytes)
        write(QStringLiteral("beep1.wav"), GetParam().bytes);
    player.PlayWav(path);
    QMediaPlayer *media = playerOf(path);
    // A player exists as soon as the file does, even for text; that it cannot be decoded comes out
    // later, as an error.
    ASSERT_EQ(media != nullptr, GetParam().bytes != nullptr);
    if (media) {
        ASSERT_TRUE(QTest::qWaitFor([media] { return media->error() != QMediaPlayer::NoError; }, waitMs));
        player.PlayWav(path);
        // Same player, error still set: asking again for an unchanged file neither replaces the
        // player nor clears its error.
        EXPECT_EQ(playerOf(path), media);
        EXPECT_NE(media->error(), QMediaPlayer::NoError) << "the failed file was loaded again";
    }
    EXPECT_EQ(sink->playingStreams(), 0);

    // Same path, new contents: the file's failure must not outlast the change.
    write(QStringLiteral("beep1.wav"), silentWave(30));
    player.PlayWav(path);
    EXPECT_TRUE(playingStreamsBecome(1));
    EXPECT_EQ(players(), 1);
}

// The inner braces fill the NamedCase base, from which caseName makes the test's name.
INSTANTIATE_TEST_SUITE_P(Files, UnplayableFile,
                         testing::Values(UnplayableCase{{"Missing"}, nullptr},
                                         UnplayableCase{{"NotASound"}, "this is a text, not a wave"}),
                         caseName);

} // namespace
