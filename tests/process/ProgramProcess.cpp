/*
 * Starts a copy of the program as a child process and observes it from outside. Its locks, signal
 * handling, processor time and open files are read from /proc, so the child needs no cooperation.
 * Standard input is a pipe that the test can write to, and standard error goes to a file in memory
 * that can be read at any time. The exit status is collected once and kept, and the waits poll
 * through one shared helper.
 */
#include "ProgramProcess.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace {

std::string nameOf(const std::string &entry) {
    return entry.substr(0, entry.find('='));
}

// The first entry of that name wins: "LANGUAGE=ja" gives "ja". A missing name and an empty value
// both come back as an empty string.
std::string valueIn(const std::vector<std::string> &entries, const std::string &name) {
    for (const std::string &entry : entries)
        if (nameOf(entry) == name)
            return entry.substr(name.size() + 1);
    return {};
}

std::vector<std::string> environmentWith(const EnvironmentOverrides &overrides) {
    std::vector<std::string> entries;
    for (char **e = environ; *e; ++e) {
        const std::string entry = *e;
        // Inherited entries that an override names are dropped before the overrides are appended,
        // so the child does not see two values for one name.
        const bool replaced = std::any_of(overrides.begin(), overrides.end(),
                                          [&](const std::string &o) { return nameOf(o) == nameOf(entry); });
        if (!replaced)
            entries.push_back(entry);
    }
    entries.insert(entries.end(), overrides.begin(), overrides.end());
    // The texts the tests read are the Japanese ones, whatever the desktop of the machine speaks.
    if (valueIn(entries, "LANGUAGE").empty())
        entries.push_back("LANGUAGE=ja");
    return entries;
}

} // namespace

// The condition is tested before the deadline, so it runs at least once even with a zero timeout.
// A slow condition can overrun the timeout, because the clock is read only between tests.
bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void ProgramProcess::installInto(const QString &folder, const QString &program) {
    QFile::copy(program, folder + QStringLiteral("/norvane"));
    QFile::copy(QStringLiteral(MBRLINK_LIBRARY), folder + QStringLiteral("/libmbrlink.so"));
    QFile::copy(QStringLiteral(SOUND_MODULE),
                folder + u'/' + QFileInfo(QStringLiteral(SOUND_MODULE)).fileName());
    QFile::copy(QStringLiteral(NORVANE_CHIME), folder + QStringLiteral("/beep1.wav"));
}

ProgramProcess::ProgramProcess(const QString &folder, const EnvironmentOverrides &overrides) {
    const std::string program = (folder + QStringLiteral("/norvane")).toStdString();
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
    // The pointers in envp lead into these strings, so the vector must stay alive and unchanged
    // until the spawn call.
    const std::vector<std::string> environment = environmentWith(overrides);
    std::vector<char *> envp;
    for (const std::string &entry : environment)
        envp.push_back(const_cast<char *>(entry.c_str()));
    envp.push_back(nullptr);
    // Taken from the child's environment, overrides included, because that is where the child puts
    // its instance lock.
    runtimeFolder_ = valueIn(environment, "XDG_RUNTIME_DIR");

    int inputPipe[2];
    // Close-on-exec keeps the pipe's original descriptors out of the child; the copy made by dup2
    // onto standard input stays open there.
    if (pipe2(inputPipe, O_CLOEXEC) != 0)
        return;
    // Held open until destruction, so the child does not meet an end of input while the test runs.
    input_ = inputPipe[1];
    errorOutput_ = memfd_create("norvane-stderr", MFD_CLOEXEC);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, inputPipe[0], STDIN_FILENO);
    if (errorOutput_ >= 0)
        posix_spawn_file_actions_adddup2(&files, errorOutput_, STDERR_FILENO);
    if (posix_spawn(&pid_, program.c_str(), &files, nullptr, argv, envp.data()) != 0)
        pid_ = -1;
    posix_spawn_file_actions_destroy(&files);
    // The child has its own copy of the read end by now.
    close(inputPipe[0]);
}

// A child still running is killed and then waited for, which also reaps it so that no zombie
// remains.
ProgramProcess::~ProgramProcess() {
    if (started() && running()) {
        kill(pid_, SIGKILL);
        waitForExit(5s);
    }
    for (int fd : {input_, errorOutput_})
        if (fd >= 0)
            close(fd);
}

bool ProgramProcess::holdsInstanceMutex() const {
    return !runtimeFolder_.empty() && holdsLockOn(runtimeFolder_ + "/norvaneMutex.lock");
}

// Read from the kernel's view of the child's open files rather than probed with a lock of our
// own: a probe holds the lock for a moment, and a program starting in that moment would take
// itself for a second instance. An open file's fdinfo lists the locks that belong to it.
bool ProgramProcess::holdsLockOn(const std::string &path) const {
    // A lock file that does not exist yet means nobody holds it, so polling may begin before the
    // child has created it.
    struct stat lockFile = {};
    if (stat(path.c_str(), &lockFile) != 0)
        return false;
    const std::string process = "/proc/" + std::to_string(pid_);
    std::error_code error;
    for (const auto &fd : std::filesystem::directory_iterator(process + "/fd", error)) {
        struct stat file = {};
        // Device and inode identify the file, so a different spelling of the path or a symbolic
        // link still matches.
        if (stat(fd.path().c_str(), &file) != 0 || file.st_dev != lockFile.st_dev ||
            file.st_ino != lockFile.st_ino)
            continue;
        std::ifstream info(process + "/fdinfo/" + fd.path().filename().string());
        for (std::string line; std::getline(info, line);)
            if (line.starts_with("lock:") && line.find(" WRITE ") != std::string::npos)
                return true;
    }
    return false;
}

bool ProgramProcess::waitForInstanceMutex() const {
    return waitUntil([this] { return holdsInstanceMutex(); }, 20s);
}

// SigCgt is a hexadecimal mask in which signal n has bit n - 1. SIGTERM is 15, so a mask of 4000
// shifted right by 14 gives 1: a handler is installed.
bool ProgramProcess::catchesTermination() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("SigCgt:"))
            return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

// User and system time together, in clock ticks since the child started.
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

// Idle means that no processor tick was added across one pause of 200 ms. Readings of 120, 135 and
// 135 fail the first comparison and pass the second.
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

// Collects the inodes of regular files that the child holds open but that have no name in any
// folder, and that are larger than the given size. Inodes let a caller merge repeated polls
// without counting one file twice.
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

void ProgramProcess::writeToInput(const std::string &bytes) const {
    [[maybe_unused]] const ssize_t written = write(input_, bytes.data(), bytes.size());
}

std::string ProgramProcess::errorOutput() const {
    std::string text;
    char buffer[4096];
    for (off_t at = 0;;) {
        // The child's standard error shares this descriptor's file offset. Reading at an explicit
        // position leaves that offset alone, so the child's next write still lands at the end, and
        // each call returns the whole text again.
        const ssize_t n = pread(errorOutput_, buffer, sizeof buffer, at);
        if (n <= 0)
            return text;
        text.append(buffer, size_t(n));
        at += n;
    }
}

std::optional<int> ProgramProcess::waitForExit(std::chrono::milliseconds timeout) {
    // The result can be dropped: after a timeout the exit code is still empty, which tells the
    // caller that the child runs on.
    waitUntil([this] { return !running(); }, timeout);
    return exitCode_;
}

// Not a mere query: the call that finds the child ended also reaps it and stores the code. Later
// calls stop at the stored code, since a child can be waited for only once.
bool ProgramProcess::running() {
    if (!started() || exitCode_)
        return false;
    int status = 0;
    // With WNOHANG, waitpid returns 0 at once while the child is running.
    if (waitpid(pid_, &status, WNOHANG) != pid_)
        return true;
    // Death by a signal is reported as a shell does: SIGKILL, signal 9, gives 137.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
}
