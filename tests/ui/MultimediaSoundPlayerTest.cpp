// The real player: a file it cannot play (missing, or no decoder or audio device on the machine)
// is dropped without a word, and closing leaves no player of that file behind.
#include "ui/MultimediaSoundPlayer.h"

#include <QCoreApplication>
#include <QFile>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A tenth of a second of 8 kHz, 8-bit mono silence.
void writeWave(const QString &path) {
    const quint32 samples = 800;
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
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(wave);
}

TEST(MultimediaSoundPlayer, FailuresStaySilentAndClosingLeavesNoPlayer) {
    QTemporaryDir folder;
    const QString wave = folder.filePath(QStringLiteral("bell one.wav"));
    writeWave(wave);
    MultimediaSoundPlayer player;

    player.PlayWav(folder.filePath(QStringLiteral("missing.wav")));
    player.PlayWav(wave);
    player.PlayWav(wave);
    QTest::qWait(50);
    player.CloseWav(wave);
    player.CloseWav(wave);
    QTest::qWait(200);
    EXPECT_TRUE(player.findChildren<QMediaPlayer *>().isEmpty());
}

} // namespace
