// The completion sound as a listener hears it: a recorder on the null sink's monitor, with the
// short fragments of a level meter or a screen recorder, tells the sounds that really came out.
// Such a recorder makes PulseAudio 16 break a resumed stream's clock now and then, so a player
// that resumes one paused stream for every sound falls silent for good within some plays.
#include "SoundFilesFixture.h"
#include "engine/ThreadedSoundPlayer.h"
#include "fakes/SinkRecorder.h"
#include "support/NamedCase.h"
#include "ui/desktop/MediaPlayers.h"

#include <cstdio>
#include <functional>

namespace {

// Time for a sound that has started to end and be followed by a silence that the recording shows.
constexpr int gapMs = 700;
// A tenth of a second either way: a pipeline that starts late, the recorder's fragments.
constexpr double lengthSlack = 0.1;
// The recorder's fragments are 50 ms; the sink adds its own latency.
constexpr int recorderLagMs = 300;

class HeardSound : public SoundFilesFixture {
  protected:
    void SetUp() override {
        SoundFilesFixture::SetUp();
        ASSERT_TRUE(recorder.failure().isEmpty()) << recorder.failure().toStdString();
    }
    // As completions seconds apart: the next one comes after this sound has started and ended,
    // also the first, whose pipeline may take a second to build.
    void playAndWait(const QString &path) {
        player.PlayWav(path);
        EXPECT_TRUE(QTest::qWaitFor([] { return sink->playingStreams() > 0; }, soundWaitMs));
        QTest::qWait(gapMs);
    }
    // The sounds heard, as their lengths, against the lengths expected.
    void expectHeard(const QList<double> &lengths) {
        // The last sound may still be on its way through the sink and the recorder.
        EXPECT_TRUE(playingStreamsBecome(0));
        QTest::qWait(recorderLagMs);
        const QList<double> heard = recorder.bursts();
        QString told;
        for (double length : heard)
            told += QString::number(length) + u' ';
        ASSERT_EQ(heard.size(), lengths.size()) << "heard sounds of " << told.toStdString() << "s";
        for (qsizetype i = 0; i < heard.size(); ++i)
            EXPECT_NEAR(heard[i], lengths[i], lengthSlack) << "sound " << i;
    }

    QTemporaryDir recordings;
    SinkRecorder recorder{recordings.filePath(QStringLiteral("monitor.raw"))};
    ThreadedSoundPlayer player{[] { return std::make_unique<MediaPlayers>(); }};
};

TEST_F(HeardSound, EveryPlayOfTheSameFileIsHeard) {
    constexpr int plays = 20;
    const QString chime = write(QStringLiteral("chime.wav"), toneWave(0.3));
    for (int play = 0; play < plays; ++play)
        playAndWait(chime);
    expectHeard(QList<double>(plays, 0.3));
}

struct ComingBackCase : NamedCase {
    std::function<bool(const QString &away, const QString &path)> bringBack;
};

class SoundFileComingBack : public HeardSound, public testing::WithParamInterface<ComingBackCase> {};

// The completion while the file is away is silent; every later one is heard.
TEST_P(SoundFileComingBack, IsHeardAtEveryCompletionAfterItsReturn) {
    const QString chime = write(QStringLiteral("chime.wav"), toneWave(0.3));
    const QString away = folder.filePath(QStringLiteral("away.wav"));
    playAndWait(chime);
    ASSERT_TRUE(QFile::rename(chime, away));
    player.PlayWav(chime);
    QTest::qWait(gapMs);
    ASSERT_TRUE(GetParam().bringBack(away, chime));
    for (int play = 0; play < 3; ++play)
        playAndWait(chime);
    expectHeard(QList<double>(4, 0.3));
}

INSTANTIATE_TEST_SUITE_P(Returns, SoundFileComingBack,
                         testing::Values(ComingBackCase{{"MovedBack"},
                                                        [](const QString &away, const QString &path) {
                                                            return QFile::rename(away, path);
                                                        }},
                                         ComingBackCase{{"CopiedBack"},
                                                        [](const QString &away, const QString &path) {
                                                            return QFile::copy(away, path);
                                                        }}),
                         caseName);

struct ReplacementCase : NamedCase {
    bool inPlace; // overwritten where it is, or another file renamed over it
};

class SoundFileReplaced : public HeardSound, public testing::WithParamInterface<ReplacementCase> {};

// The sounds differ in length, so the recording tells which file played.
TEST_P(SoundFileReplaced, PlaysTheNewSoundFromTheNextCompletionOn) {
    const QString chime = write(QStringLiteral("chime.wav"), toneWave(0.2));
    playAndWait(chime);
    if (GetParam().inPlace)
        write(QStringLiteral("chime.wav"), toneWave(0.5));
    else
        ASSERT_EQ(std::rename(QFile::encodeName(write(QStringLiteral("new.wav"), toneWave(0.5))).constData(),
                              QFile::encodeName(chime).constData()),
                  0);
    playAndWait(chime);
    playAndWait(chime);
    expectHeard({0.2, 0.5, 0.5});
}

INSTANTIATE_TEST_SUITE_P(Replacements, SoundFileReplaced,
                         testing::Values(ReplacementCase{{"OverwrittenInPlace"}, true},
                                         ReplacementCase{{"RenamedOver"}, false}),
                         caseName);

} // namespace
