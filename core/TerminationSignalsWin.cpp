#include "TerminationSignals.h"

// Windows ends a GUI program through its windows and the session's end, which the program
// already handles; there is nothing to catch here.
TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent) {}
