#include "ui/desktop/MultimediaSoundPlayer.h"

#include "ui/desktop/MediaPlayers.h"

namespace {

// Ample for players to stop and let their device go. A pipeline that hangs in the sound server
// (PulseAudio 16 is known to do it to GStreamer) must not keep the program from ending.
constexpr int shutdownWaitMs = 2000;

} // namespace

void MultimediaSoundPlayer::PlayWav(const QString &path) {
    startThread();
    onSoundThread([path](MediaPlayers &players) { players.play(path); });
}

void MultimediaSoundPlayer::CloseWav(const QString &path) {
    if (players_)
        onSoundThread([path](MediaPlayers &players) { players.close(path); });
}

void MultimediaSoundPlayer::startThread() {
    if (thread_)
        return;
    thread_ = std::make_unique<QThread>();
    thread_->setObjectName(QStringLiteral("sound"));
    players_ = new MediaPlayers;
    players_->moveToThread(thread_.get());
    thread_->start();
}

void MultimediaSoundPlayer::onSoundThread(std::function<void(MediaPlayers &)> work) {
    QMetaObject::invokeMethod(
        players_, [players = players_, work = std::move(work)] { work(*players); }, Qt::QueuedConnection);
}

// The players go on their own thread, after every sound handed over before.
MultimediaSoundPlayer::~MultimediaSoundPlayer() {
    if (!thread_)
        return;
    onSoundThread([](MediaPlayers &players) {
        delete &players;
        QThread::currentThread()->quit();
    });
    // A thread left running is left for the end of the process: destroying it would abort.
    if (!thread_->wait(QDeadlineTimer(shutdownWaitMs)))
        (void)thread_.release();
}
