// The completion sound on a thread of its own. Building a media pipeline takes tens of
// milliseconds, and the process's first one up to a second (GStreamer reads or rebuilds its plugin
// registry), even for a file that then fails; loading the sound libraries takes more: a completion
// must not cost the window that. PlayWav and CloseWav only hand the path to the sound thread and
// return at once; the player that sounds is made there, at the first sound.
#pragma once

#include "engine/SoundPlayer.h"

#include <QHash>
#include <QMutex>
#include <QThread>
#include <functional>
#include <memory>

class ThreadedSoundPlayer final : public SoundPlayer {
  public:
    // makePlayer runs on the sound thread; a null player plays nothing.
    using MakePlayer = std::function<std::unique_ptr<SoundPlayer>()>;

    explicit ThreadedSoundPlayer(MakePlayer makePlayer);
    ~ThreadedSoundPlayer() override;
    ThreadedSoundPlayer(const ThreadedSoundPlayer &) = delete;
    ThreadedSoundPlayer &operator=(const ThreadedSoundPlayer &) = delete;

    void PlayWav(const QString &path) override;
    void CloseWav(const QString &path) override;

  private:
    // The thread starts with the first sound: a program with sound off never starts it.
    void startThread();
    void onSoundThread(std::function<void(SoundPlayer &)> work);

    // What the sound thread works with, shared with the work handed over: a thread left hanging
    // at shutdown may still finish its work after this object is gone.
    struct OnSoundThread {
        MakePlayer makePlayer;
        std::unique_ptr<SoundPlayer> player; // made, used and deleted on the sound thread only
        // The last play handed over for each file. A play that a later play of the same file
        // overtakes while both wait is skipped: the later one restarts the sound anyway, and a
        // burst of completions must not pile up pipelines faster than the thread builds them.
        QMutex latestPlayLock;
        QHash<QString, quint64> latestPlay;
        quint64 playsHandedOver = 0;
    };

    std::shared_ptr<OnSoundThread> shared_;
    std::unique_ptr<QThread> thread_;
    QObject *soundThreadContext_ = nullptr; // lives on thread_
};
