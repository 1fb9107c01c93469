// Reports that must not wait for anyone: a shutdown at logout or on a signal has no user to close
// a message box. Free of Qt, like every platform layer here.
#pragma once

#include <string>

namespace platform {

// Writes "norvane: <message>" to standard error and the system log (syslog on POSIX systems, the
// Application event log on Windows). message is UTF-8. Never blocks on a user.
void reportToSystemLog(const std::string &message);

} // namespace platform
