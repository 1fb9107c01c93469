// The completion sound through Qt Multimedia. Each file has one player, made at its first play
// and kept: a completion starts it again from the beginning, so a burst of completions builds no
// new media pipeline and leaves no memory behind.
#pragma once

#include "engine/SoundPlayer.h"

#include <QDateTime>
#include <QHash>
#include <QObject>

class QFileInfo;
class QMediaPlayer;

class MultimediaSoundPlayer final : public QObject, public SoundPlayer {
  public:
    using QObject::QObject;

    void PlayWav(const QString &path) override;
    void CloseWav(const QString &path) override;

  private:
    // The file as its player last read it: a player in error is tried again only for another file.
    struct Loaded {
        QMediaPlayer *player = nullptr;
        QDateTime modified;
        qint64 size = 0;
    };

    QMediaPlayer *playerFor(const QString &path);
    QMediaPlayer *load(const QString &path, const QFileInfo &file);

    QHash<QString, Loaded> players_;
};
