#include "ui/desktop/ThreadedSoundPlayer.h"

namespace {

// Ample for players to stop and let their device go. A pipeline that hangs in the sound server
// (PulseAudio 16 is known to do it to GStreamer) must not keep the program from ending.
constexpr int shutdownWaitMs = 2000;

} // namespace

ThreadedSoundPlayer::ThreadedSoundPlayer(MakePlayer makePlayer) : shared_(std::make_shared<OnSoundThread>()) {
    shared_->makePlayer = std::move(makePlayer);
}

void ThreadedSoundPlayer::PlayWav(const QString &path) {
    startThread();
    quint64 play = 0;
    {
        const QMutexLocker locker(&shared_->latestPlayLock);
        play = ++shared_->playsHandedOver;
        shared_->latestPlay.insert(path, play);
    }
    onSoundThread([path, play, shared = shared_.get()](SoundPlayer &player) {
        {
            const QMutexLocker locker(&shared->latestPlayLock);
            if (shared->latestPlay.value(path) != play)
                return;
            shared->latestPlay.remove(path);
        }
        player.PlayWav(path);
    });
}

void ThreadedSoundPlayer::CloseWav(const QString &path) {
    if (thread_)
        onSoundThread([path](SoundPlayer &player) { player.CloseWav(path); });
}

void ThreadedSoundPlayer::startThread() {
    if (thread_)
        return;
    thread_ = std::make_unique<QThread>();
    thread_->setObjectName(QStringLiteral("sound"));
    soundThreadContext_ = new QObject;
    soundThreadContext_->moveToThread(thread_.get());
    thread_->start();
    QMetaObject::invokeMethod(
        soundThreadContext_, [shared = shared_] { shared->player = shared->makePlayer(); },
        Qt::QueuedConnection);
}

void ThreadedSoundPlayer::onSoundThread(std::function<void(SoundPlayer &)> work) {
    QMetaObject::invokeMethod(
        soundThreadContext_,
        [shared = shared_, work = std::move(work)] {
            if (shared->player)
                work(*shared->player);
        },
        Qt::QueuedConnection);
}

// The player goes on its own thread, after every sound handed over before.
ThreadedSoundPlayer::~ThreadedSoundPlayer() {
    if (!thread_)
        return;
    QMetaObject::invokeMethod(
        soundThreadContext_,
        [shared = shared_] {
            shared->player.reset();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    if (thread_->wait(QDeadlineTimer(shutdownWaitMs))) {
        delete soundThreadContext_;
        return;
    }
    // A thread left running is left for the end of the process: destroying it would abort.
    (void)thread_.release();
}
