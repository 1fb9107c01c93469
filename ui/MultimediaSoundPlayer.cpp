#include "ui/MultimediaSoundPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

void MultimediaSoundPlayer::PlayWav(const QString &path) {
    QMediaPlayer *player = playerFor(path);
    player->setPosition(0);
    player->play();
}

void MultimediaSoundPlayer::CloseWav(const QString &path) {
    if (QMediaPlayer *player = players_.value(path))
        player->stop();
}

// A missing file, an unknown format or no audio device leave the player in error, without a
// word. Such a player reads its file again at the next play: the file may be there by then.
QMediaPlayer *MultimediaSoundPlayer::playerFor(const QString &path) {
    QMediaPlayer *player = players_.value(path);
    if (!player) {
        player = new QMediaPlayer(this);
        player->setAudioOutput(new QAudioOutput(player));
        players_.insert(path, player);
    } else if (player->error() == QMediaPlayer::NoError) {
        return player;
    }
    player->setSource(QUrl());
    player->setSource(QUrl::fromLocalFile(path));
    return player;
}
