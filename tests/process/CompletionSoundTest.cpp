// The completion sound of a fresh portable program: the build's chime lies beside the executable
// and the first completion plays it through a real (null) audio sink.
#include "ProgramProcess.h"
#include "SampleTables.h"
#include "fakes/NullAudioSink.h"

#include <QtEndian>
#include <csignal>
#include <gtest/gtest.h>

namespace {

quint32 field(const QByteArray &wave, int offset, int bytes) {
    return bytes == 2 ? qFromLittleEndian<quint16>(wave.constData() + offset)
                      : qFromLittleEndian<quint32>(wave.constData() + offset);
}

} // namespace

TEST(CompletionSound, TheChimeIsAShortSixteenBitWaveThatStartsAndEndsInSilence) {
    QFile chime(QStringLiteral(NORVANE_CHIME));
    ASSERT_TRUE(chime.open(QIODevice::ReadOnly));
    const QByteArray wave = chime.readAll();
    ASSERT_GE(wave.size(), 44);
    EXPECT_EQ(wave.left(4), "RIFF");
    EXPECT_EQ(field(wave, 4, 4), quint32(wave.size() - 8));
    EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(field(wave, 20, 2), 1u) << "PCM";
    EXPECT_EQ(field(wave, 34, 2), 16u) << "bits per sample";
    EXPECT_EQ(wave.mid(36, 4), "data");
    ASSERT_EQ(field(wave, 40, 4), quint32(wave.size() - 44));

    const quint32 frameBytes = field(wave, 32, 2);
    const double seconds = double(wave.size() - 44) / field(wave, 28, 4);
    EXPECT_GE(seconds, 0.5);
    EXPECT_LE(seconds, 1.0);
    const auto sample = [&](qsizetype frame) {
        return qFromLittleEndian<qint16>(wave.constData() + 44 + frame * frameBytes);
    };
    const qsizetype frames = (wave.size() - 44) / frameBytes;
    int loudest = 0;
    for (qsizetype frame = 0; frame < frames; ++frame)
        loudest = std::max(loudest, std::abs(int(sample(frame))));
    EXPECT_GT(loudest, 8000) << "audible";
    EXPECT_LT(loudest, 32767) << "not clipped";
    EXPECT_LT(std::abs(int(sample(0))), 100) << "no click at the start";
    EXPECT_LT(std::abs(int(sample(frames - 1))), 100) << "no click at the end";
}

// The entry falls due a little after start-up: one already due when it is loaded completes
// without a sound. A start slower than that lead (a loaded machine) proves nothing either way, so
// the program starts afresh with twice the lead; only a program that had settled before its entry
// fell due is held to playing it.
TEST(CompletionSound, AFreshPortableStartPlaysTheChimeAtTheFirstCompletion) {
    NullAudioSink sink;
    ASSERT_TRUE(sink.failure().isEmpty()) << sink.failure().toStdString();
    for (std::chrono::seconds lead = 4s; lead <= 32s; lead *= 2) {
        ProgramFolder folder;
        const auto dueAt = std::chrono::steady_clock::now() + lead;
        addTimeTable(folder.w.ctx, {.dueAt = SystemClock().now().addWallSeconds(lead.count()),
                                    .category = 3,
                                    .memo = QStringLiteral("建造"),
                                    .durationSec = 60});
        ASSERT_TRUE(outputData(folder.w.ctx));
        const int streamsBefore = sink.streams();

        ProgramProcess program(folder.path());
        const bool settledBeforeDue =
            program.waitUntilIdle(lead) && std::chrono::steady_clock::now() < dueAt - 500ms;
        if (settledBeforeDue) {
            EXPECT_TRUE(waitUntil([&] { return sink.streams() == streamsBefore + 1; }, lead + 20s));
        }
        program.sendSignal(SIGTERM);
        EXPECT_EQ(program.waitForExit(20s), 0);
        if (settledBeforeDue)
            return;
    }
    FAIL() << "the program never settled within half a minute of its start";
}
