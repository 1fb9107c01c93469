#include "ui/MultimediaSoundPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

MultimediaSoundPlayer::~MultimediaSoundPlayer() {
    for (QMediaPlayer *player : std::as_const(playing_))
        player->stop();
}

void MultimediaSoundPlayer::PlayWav(const QString &path) {
    auto *player = new QMediaPlayer(this);
    player->setAudioOutput(new QAudioOutput(player));
    playing_.append(player);
    // A missing file, an unknown format or no audio device all end here, without a word.
    connect(player, &QMediaPlayer::errorOccurred, this, [this, player] { release(player); });
    connect(player, &QMediaPlayer::mediaStatusChanged, this,
            [this, player](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
                    release(player);
            });
    player->setSource(QUrl::fromLocalFile(path));
    player->play();
}

void MultimediaSoundPlayer::CloseWav(const QString &path) {
    const QUrl source = QUrl::fromLocalFile(path);
    const QList<QMediaPlayer *> players = playing_;
    for (QMediaPlayer *player : players)
        if (player->source() == source)
            release(player);
}

void MultimediaSoundPlayer::release(QMediaPlayer *player) {
    if (!playing_.removeOne(player))
        return;
    player->stop();
    player->deleteLater();
}
