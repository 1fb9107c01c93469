// POSIX system log: standard error and syslog(3).
#include "SystemLog.h"

#include <cstdio>
#include <syslog.h>

namespace platform {

void reportToSystemLog(const std::string &message) {
    std::fprintf(stderr, "norvane: %s\n", message.c_str());
    std::fflush(stderr);
    openlog("norvane", LOG_PID, LOG_USER);
    syslog(LOG_ERR, "%s", message.c_str());
    closelog();
}

} // namespace platform
