// The running program: start-up (Main), shutdown (LastProc), fatal errors, the tray icon and the
// two windows around one AppContext. The outside world comes in through the seams, so tests run
// a whole program in a temporary folder.
#pragma once

#include "core/InstanceMutex.h"
#include "core/TerminationSignals.h"
#include "core/platform/FolderLock.h"
#include "data/AppContext.h"
#include "engine/Scheduler.h"
#include "ui/desktop/TrayIcon.h"
#include "ui/dialogs/FrmCount.h"
#include "ui/dialogs/FrmRepair.h"
#include "ui/preferences/FrmPref.h"
#include "ui/windows/FrmMini.h"
#include "ui/windows/WindowSwitch.h"

#include <QSystemTrayIcon>
#include <chrono>
#include <functional>
#include <memory>

struct ProgramSeams {
    Clock &clock;
    Prompts &prompts;
    SoundPlayer &sound;
    // Ends the process once shutdown or a fatal error is done; tests record it instead.
    std::function<void(int exitCode)> endProcess;
    // Reports without waiting for anyone (standard error and the system log); tests record it.
    std::function<void(const QString &text)> systemLog;
    // Whether the desktop shows tray icons, and how long a hidden start waits for one: at login
    // the program may start a moment before the desktop's panel, but a desktop without any tray
    // must not leave the user without a sign of the program for long.
    std::function<bool()> trayAvailable = &QSystemTrayIcon::isSystemTrayAvailable;
    std::chrono::seconds trayWaitAtLogin{5};
    // Asks the program that runs already to show its window; true when it did. A start that is
    // refused and finds nobody to ask says that the program runs.
    std::function<bool()> bringRunningProgramForward = [] { return false; };
};

// Whether someone is there to close a message box: a user who closed the program is; nobody is
// at a signal or at the session's end.
enum class Attendance { UserPresent, Unattended };

// Hidden: only the tray icon comes up (a start at login), when the desktop has a tray.
enum class StartWindow { Shown, Hidden };

class Program : public QObject {
    Q_OBJECT
  public:
    static QString title();

    // dataFolder holds every file the program reads and writes; executableFolder the bridge library.
    Program(const QString &executableFolder, const QString &dataFolder, ProgramSeams seams);
    ~Program() override;

    // False when another instance runs, or another process uses the data folder: then nothing was
    // read or written, the running program was asked to come forward, and the process ends.
    bool Main(StartWindow startWindow = StartWindow::Shown);
    // Writes the settings and every data file, removes the tray icon and ends the process. Write
    // failures go to message boxes when a user is there, else to the system log. Whatever goes
    // wrong in here, the process still ends and gives up its locks.
    void LastProc(Attendance attendance = Attendance::UserPresent);
    // Ends the process without writing anything, after showing the message.
    void ReportFatalError(const QString &message);
    // The computer is about to sleep and may never wake: the settings and every data file are
    // written as shutdown writes them, failures to the system log, and the program runs on.
    void saveBeforeSleep();
    // Runs then just after the first paint of the window in use, or at once when that is past. What
    // the first window does not need waits for it; a hidden start has nothing to wait for.
    void afterFirstPaint(std::function<void()> then);
    // Shows and raises the window in use, also from the tray.
    void showWindowInUse();

    AppContext &context() { return ctx_; }
    FrmTop &mainWindow() { return *top_; }
    FrmMini &compactWindow() { return *mini_; }
    // Built at the first call.
    FrmRepair &repairCalculator();
    FrmCount &tallyCounter();
    FrmPref &preferences();
    // Null until the first window is up (and after a refused start).
    TrayIcon *trayIcon() { return tray_.get(); }
    Scheduler &scheduler() { return *scheduler_; }

  private:
    bool takeDataFolder();
    void refuseStart();
    void endUnattended();
    void endAfterFatalError(const QString &message, Attendance attendance);
    void releaseHeld();
    void hideWindows();
    void buildWindows();
    void runAfterFirstPaint();
    void giveWindowsTheirIcon();
    void addTrayIcon();
    void keepTrayTipCurrent();
    void applyBackgrounds();
    void toggleWindowInUse();
    void showPreferences();
    void showUnlessTrayAppears(int checksLeft);
    void writeEverything(const std::function<void(const QString &)> &reportFailure);
    // The compact window when BootMode says so, otherwise the main window.
    QWidget &windowInUse();

    AppContext ctx_;
    ProgramSeams seams_;
    InstanceMutex instance_;
    platform::FolderLock dataFolderLock_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<FrmTop> top_;
    std::unique_ptr<FrmMini> mini_;
    std::unique_ptr<WindowSwitch> windowSwitch_;
    std::unique_ptr<FrmRepair> repair_;
    std::unique_ptr<FrmCount> count_;
    std::unique_ptr<FrmPref> pref_;
    std::unique_ptr<TrayIcon> tray_;
    TerminationSignals terminationSignals_;
    bool firstPainted_ = false;
    QList<std::function<void()>> waitingForFirstPaint_;
    bool ended_ = false;
    int exitCode_ = 0;
};
