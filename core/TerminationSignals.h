// SIGTERM, SIGINT and SIGHUP turned into a Qt signal, so that a kill or a closing terminal ends
// the program through its normal shutdown. The handler only writes to a pipe; the work is done
// by the event loop.
#pragma once

#include <QObject>

class TerminationSignals : public QObject {
    Q_OBJECT
  public:
    explicit TerminationSignals(QObject *parent = nullptr);

  signals:
    void terminationRequested();
};
