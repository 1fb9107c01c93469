// Sound files in a temporary folder and a real (null) audio sink of the tests' own, shared by the
// suite: what the sink plays shows what a sound player really did.
#pragma once

#include "fakes/NullAudioSink.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// Long enough for a slow machine to start a pipeline; nothing waits this long when all is well.
inline constexpr int soundWaitMs = 10'000;

// Silence as 8 kHz, 8-bit mono PCM.
inline QByteArray silentWave(double seconds) {
    const quint32 samples = quint32(8000 * seconds);
    QByteArray wave("RIFF");
    auto append32 = [&](quint32 v) { wave.append(reinterpret_cast<const char *>(&v), 4); };
    auto append16 = [&](quint16 v) { wave.append(reinterpret_cast<const char *>(&v), 2); };
    append32(36 + samples);
    wave.append("WAVEfmt ");
    append32(16);
    append16(1);
    append16(1);
    append32(8000);
    append32(8000);
    append16(1);
    append16(8);
    wave.append("data");
    append32(samples);
    wave.append(QByteArray(samples, char(128)));
    return wave;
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
