// A home folder of a test's own, in which a stand-in for ninix-aya takes and gives up the lock
// that the real host holds while it runs: flock(LOCK_EX | LOCK_NB) on "~/.ninix/.lock".
#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <unistd.h>

class NinixHome {
  public:
    NinixHome() {
        if (const char *home = std::getenv("HOME"))
            oldHome_ = home;
        setenv("HOME", dir_.path().toLocal8Bit().constData(), 1);
    }
    ~NinixHome() {
        stop();
        if (oldHome_)
            setenv("HOME", oldHome_->c_str(), 1);
        else
            unsetenv("HOME");
    }
    NinixHome(const NinixHome &) = delete;
    NinixHome &operator=(const NinixHome &) = delete;

    // As ninix-aya starts: makes the folder and the file if need be and locks the file.
    bool start() {
        QDir(dir_.path()).mkpath(QStringLiteral(".ninix"));
        fd_ = open(dir_.filePath(QStringLiteral(".ninix/.lock")).toLocal8Bit().constData(),
                   O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        return fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }

    // As ninix-aya ends: unlocks and leaves the file where it is.
    void stop() {
        if (fd_ < 0)
            return;
        flock(fd_, LOCK_UN);
        close(fd_);
        fd_ = -1;
    }

  private:
    QTemporaryDir dir_;
    std::optional<std::string> oldHome_;
    int fd_ = -1;
};
