// A sound player that only writes down what it was asked: "play <path>" or "close <path>".
#pragma once

#include "engine/SoundPlayer.h"

#include <QStringList>

class RecordingSoundPlayer final : public SoundPlayer {
  public:
    explicit RecordingSoundPlayer(QStringList &log) : log_(log) {}

    void PlayWav(const QString &path) override { log_.append(QStringLiteral("play ") + path); }
    void CloseWav(const QString &path) override { log_.append(QStringLiteral("close ") + path); }

  private:
    QStringList &log_;
};
