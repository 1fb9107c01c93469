// Sound files in a temporary folder and a real (null) audio sink of the tests' own, shared by the
// suite: what the sink plays shows what a sound player really did.
#pragma once

#include "fakes/NullAudioSink.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

// Long enough for a slow machine to start a pipeline; nothing waits this long when all is well.
inline constexpr int soundWaitMs = 10'000;

// An 8 kHz mono PCM wave of the given samples.
inline QByteArray pcmWave(const QByteArray &samples, quint16 bitsPerSample) {
    QByteArray wave("RIFF");
    auto append32 = [&](quint32 v) { wave.append(reinterpret_cast<const char *>(&v), 4); };
    auto append16 = [&](quint16 v) { wave.append(reinterpret_cast<const char *>(&v), 2); };
    const quint16 frameBytes = bitsPerSample / 8;
    append32(quint32(36 + samples.size()));
    wave.append("WAVEfmt ");
    append32(16);
    append16(1);
    append16(1);
    append32(8000);
    append32(8000 * frameBytes);
    append16(frameBytes);
    append16(bitsPerSample);
    wave.append("data");
    append32(quint32(samples.size()));
    wave.append(samples);
    return wave;
}

// Silence, 8-bit.
inline QByteArray silentWave(double seconds) {
    return pcmWave(QByteArray(qsizetype(8000 * seconds), char(128)), 8);
}

// A loud 1 kHz tone, 16-bit: what a recorder on the sink hears as one burst of that length.
inline QByteArray toneWave(double seconds) {
    QByteArray samples;
    for (int i = 0; i < int(8000 * seconds); ++i) {
        const qint16 sample = qint16(12000 * std::sin(2 * M_PI * 1000 * i / 8000.0));
        samples.append(reinterpret_cast<const char *>(&sample), 2);
    }
    return pcmWave(samples, 16);
}

class SoundFilesFixture : public testing::Test {
  protected:
    static void SetUpTestSuite() { sink = new NullAudioSink; }
    static void TearDownTestSuite() {
        delete sink;
        sink = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(sink->failure().isEmpty()) << sink->failure().toStdString(); }

    QString write(const QString &name, const QByteArray &bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    static bool playingStreamsBecome(int count) {
        return QTest::qWaitFor([count] { return sink->playingStreams() == count; }, soundWaitMs);
    }

    static inline NullAudioSink *sink = nullptr;
    QTemporaryDir folder;
};
