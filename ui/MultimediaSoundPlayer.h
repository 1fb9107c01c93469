// The completion sound through Qt Multimedia: one player per playback, so that a second
// completion plays beside the first, and each player goes away when its sound ends or fails.
#pragma once

#include "engine/SoundPlayer.h"

#include <QList>
#include <QObject>

class QMediaPlayer;

class MultimediaSoundPlayer final : public QObject, public SoundPlayer {
  public:
    using QObject::QObject;
    ~MultimediaSoundPlayer() override;

    void PlayWav(const QString &path) override;
    void CloseWav(const QString &path) override;

  private:
    void release(QMediaPlayer *player);

    QList<QMediaPlayer *> playing_;
};
