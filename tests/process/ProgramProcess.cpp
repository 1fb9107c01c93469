#include "ProgramProcess.h"

#include <QFile>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void ProgramProcess::installInto(const QString &folder) {
    QFile::copy(QStringLiteral(NORVANE_PROGRAM), folder + QStringLiteral("/norvane"));
    QFile::copy(QStringLiteral(MBRLINK_LIBRARY), folder + QStringLiteral("/libmbrlink.so"));
    QFile::copy(QStringLiteral(NORVANE_CHIME), folder + QStringLiteral("/beep1.wav"));
}

ProgramProcess::ProgramProcess(const QString &folder) {
    const std::string program = (folder + QStringLiteral("/norvane")).toStdString();
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
    if (posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        pid_ = -1;
}

ProgramProcess::~ProgramProcess() {
    if (started() && running()) {
        kill(pid_, SIGKILL);
        waitForExit(5s);
    }
}

// Read from /proc/locks rather than probed with flock(): a probe holds the lock for a moment,
// and a program starting in that moment would take itself for a second instance.
bool ProgramProcess::holdsInstanceMutex() const {
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat lockFile = {};
    if (!runtime || stat((std::string(runtime) + "/norvaneMutex.lock").c_str(), &lockFile) != 0)
        return false;
    const std::string inodeSuffix = ":" + std::to_string(lockFile.st_ino);
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, advisory, access, pid, device;
        fields >> number >> kind >> advisory >> access >> pid >> device;
        if (kind == "FLOCK" && access == "WRITE" && pid == std::to_string(pid_) &&
            device.ends_with(inodeSuffix))
            return true;
    }
    return false;
}

bool ProgramProcess::waitForInstanceMutex() const {
    return waitUntil([this] { return holdsInstanceMutex(); }, 20s);
}

bool ProgramProcess::catchesTermination() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("SigCgt:"))
            return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

long ProgramProcess::cpuTicks() const {
    std::ifstream statFile("/proc/" + std::to_string(pid_) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    // Fields after the command name, which may hold blanks: state is field 3, utime 14, stime 15.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14)
            utime = std::stol(field);
        if (number == 15)
            stime = std::stol(field);
    }
    return utime + stime;
}

bool ProgramProcess::waitUntilIdle(std::chrono::milliseconds timeout) const {
    long before = cpuTicks();
    return waitUntil(
        [&] {
            std::this_thread::sleep_for(200ms);
            const long now = cpuTicks();
            return std::exchange(before, now) == now;
        },
        timeout);
}

std::set<ino_t> ProgramProcess::unplacedFiles(off_t minimumSize) const {
    std::set<ino_t> files;
    const std::string fdFolder = "/proc/" + std::to_string(pid_) + "/fd";
    std::error_code error;
    for (const auto &fd : std::filesystem::directory_iterator(fdFolder, error)) {
        struct stat file = {};
        if (stat(fd.path().c_str(), &file) == 0 && S_ISREG(file.st_mode) && file.st_nlink == 0 &&
            file.st_size > minimumSize)
            files.insert(file.st_ino);
    }
    return files;
}

void ProgramProcess::sendSignal(int signal) const {
    kill(pid_, signal);
}

std::optional<int> ProgramProcess::waitForExit(std::chrono::milliseconds timeout) {
    waitUntil([this] { return !running(); }, timeout);
    return exitCode_;
}

bool ProgramProcess::running() {
    if (!started() || exitCode_)
        return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_)
        return true;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
}
