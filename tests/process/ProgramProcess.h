// The real program run as a child process from a folder of its own, the way a user runs the
// portable program, on Qt's offscreen platform.
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <sys/types.h>
#include <vector>

using namespace std::chrono_literals;

// Polls condition until it holds or the time is up.
bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout);

// "NAME=value" entries that replace (or add to) this process's environment for a child.
using EnvironmentOverrides = std::vector<std::string>;

class ProgramProcess {
  public:
    // Copies the built program (or another build of it), its bridge library and its chime into
    // folder, which becomes the program folder: a portable program keeps its files next to its
    // executable.
    static void installInto(const QString &folder, const QString &program = QStringLiteral(NORVANE_PROGRAM));

    // Starts folder/norvane with this process's environment (XDG_RUNTIME_DIR included) changed by
    // overrides. Its standard input is a pipe from this process; its standard error is kept.
    explicit ProgramProcess(const QString &folder, const EnvironmentOverrides &overrides = {});
    // A child still running is killed, so a failed test leaves no program behind.
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess &) = delete;
    ProgramProcess &operator=(const ProgramProcess &) = delete;

    bool started() const { return pid_ > 0; }
    // True while this process holds an exclusive lock on the file at path.
    bool holdsLockOn(const std::string &path) const;
    // True once this process has taken the single-instance mutex "norvaneMutex" in its runtime folder.
    bool holdsInstanceMutex() const;
    bool waitForInstanceMutex() const;
    // True once the handlers of the termination signals are in place.
    bool catchesTermination() const;
    // Waits until the program has used no processor time for a while: start-up is over.
    bool waitUntilIdle(std::chrono::milliseconds timeout) const;

    // The files this process has open that have no name yet and hold more than minimumSize
    // bytes: a save's new content before it takes the place of the old file.
    std::set<ino_t> unplacedFiles(off_t minimumSize) const;

    void sendSignal(int signal) const;
    void writeToInput(const std::string &bytes) const;
    // Everything the program has written to its standard error so far.
    std::string errorOutput() const;
    // The exit code, 128 + the signal number for a process ended by a signal, or nothing when
    // the process still runs after timeout.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    bool running();

  private:
    long cpuTicks() const;

    pid_t pid_ = -1;
    std::string runtimeFolder_;
    int input_ = -1;       // write end of the child's standard input
    int errorOutput_ = -1; // an anonymous file that is the child's standard error
    std::optional<int> exitCode_;
};
