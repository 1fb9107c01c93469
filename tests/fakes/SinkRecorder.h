// A recorder on the monitor of this process's PulseAudio server (NullAudioSink), with the short
// fragments of a level meter or a screen recorder: it tells the sounds that really came out of the
// sink, as a listener would hear them.
#pragma once

#include <QList>
#include <QProcess>
#include <QString>

class SinkRecorder {
  public:
    // Records into the file until it is destroyed; the recording runs once the constructor returns.
    explicit SinkRecorder(const QString &file);
    ~SinkRecorder();
    SinkRecorder(const SinkRecorder &) = delete;
    SinkRecorder &operator=(const SinkRecorder &) = delete;

    // Empty when the recorder runs; otherwise why it does not.
    QString failure() const { return failure_; }
    // The length in seconds of each sound recorded so far, in order; a sound ends at a tenth of a
    // second of silence.
    QList<double> bursts() const;

  private:
    QString file_;
    QProcess recorder_;
    QString failure_;
};
