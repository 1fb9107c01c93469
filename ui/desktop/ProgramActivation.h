// One program, brought forward: the running program owns the name org.norvane.Norvane on the
// session bus and answers Activate by showing its window in use; a later start asks it to instead
// of only saying that it runs.
#pragma once

#include <QDBusConnection>
#include <QObject>

class ProgramActivation : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.norvane.Norvane")

  public:
    explicit ProgramActivation(QObject *parent);

    // Takes the name and offers Activate on bus; false when either was refused (no bus, say).
    bool serveOn(QDBusConnection bus);

  public slots:
    void Activate();

  signals:
    // A later start asks for the window in use.
    void showWindowRequested();
};

// Asks the program that owns the name on bus to show its window; true when it answered in time. A
// program that hangs must not keep the later start waiting long.
bool activateRunningProgram(const QDBusConnection &bus, int timeoutMs);
