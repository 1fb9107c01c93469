// A PulseAudio server of our own with one null sink, so that the real sound player plays real
// sound on a machine without sound hardware (and without touching the desktop's own server).
// While it lives, PULSE_SERVER of this process points at it; every wait on it is bounded.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class NullAudioSink {
  public:
    NullAudioSink();
    ~NullAudioSink();
    NullAudioSink(const NullAudioSink &) = delete;
    NullAudioSink &operator=(const NullAudioSink &) = delete;

    // Empty when the server is up; otherwise why it is not.
    QString failure() const { return failure_; }
    // The streams that play into the sink now (a paused or stopped player's stream is corked),
    // or -1 when the server cannot be asked.
    int playingStreams() const;
    // Every stream the server holds, playing or not, or -1 when it cannot be asked.
    int streams() const;

  private:
    QString socketPath() const { return folder_.filePath(QStringLiteral("native")); }

    QTemporaryDir folder_;
    QProcess server_;
    QString failure_;
    QByteArray previousServer_ = qgetenv("PULSE_SERVER");
};
