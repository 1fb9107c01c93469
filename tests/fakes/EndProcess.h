// Ends a program that a fake started: asked first, then killed; every wait is bounded.
#pragma once

#include <QProcess>

inline void endProcess(QProcess &process, int waitMs) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(waitMs)) {
        process.kill();
        process.waitForFinished(waitMs);
    }
}
