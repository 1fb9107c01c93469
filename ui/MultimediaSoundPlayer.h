// The completion sound through Qt Multimedia. Each file has one player, made at its first play
// and kept: a completion starts it again from the beginning, so a burst of completions builds no
// new media pipeline and leaves no memory behind.
#pragma once

#include "engine/SoundPlayer.h"

#include <QHash>
#include <QObject>

class QMediaPlayer;

class MultimediaSoundPlayer final : public QObject, public SoundPlayer {
  public:
    using QObject::QObject;

    void PlayWav(const QString &path) override;
    void CloseWav(const QString &path) override;

  private:
    QMediaPlayer *playerFor(const QString &path);

    QHash<QString, QMediaPlayer *> players_;
};
