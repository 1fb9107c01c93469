#include "ui/Program.h"

#include "app/DataFolder.h"
#include "app/ProgramFolderData.h"
#include "app/Settings.h"
#include "app/StartupData.h"
#include "core/FatalError.h"
#include "core/WindowPlacement.h"
#include "data/ProcedureScope.h"
#include "engine/NextDueTip.h"
#include "ui/ProgramVersion.h"
#include "ui/parts/EventFilter.h"
#include "ui/parts/WindowPlace.h"
#include "ui/windows/WindowFlash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int FirstPaintWaitMs = 2000;

} // namespace

// The version reads as the date it is: "2014.07.02" becomes "20140702".
QString Program::title() {
    return QCoreApplication::translate("Program", "Norvane - %1版")
        .arg(QString::fromLatin1(ProgramVersion).remove(u'.'));
}

Program::Program(const QString &executableFolder, const QString &dataFolder, ProgramSeams seams)
    : ctx_(dataFolder, executableFolder, seams.clock, seams.prompts), seams_(std::move(seams)) {
    Q_INIT_RESOURCE(program);
    connect(&terminationSignals_, &TerminationSignals::terminationRequested, this, &Program::endUnattended);
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, &Program::endUnattended);
}

Program::~Program() {
    instance_.FreeInstanceMutex();
}

bool Program::Main(StartWindow startWindow) {
    const ProcedureScope procedure(ctx_, QStringLiteral("Main"));
    if (!instance_.TakeInstanceMutex() || !takeDataFolder()) {
        refuseStart();
        return false;
    }
    seedNewDataFolder(ctx_);
    takeInProgramFolderData(ctx_);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const WindowPosition position =
        clampToScreen(readWindowPosition(ctx_), screen ? screen->availableGeometry().size() : QSize());
    readSettings(ctx_);
    // The windows are built while the tables are read; they touch neither the tables nor the
    // procedure name.
    loadDataFilesWhile(ctx_, [this] { buildWindows(); });

    applyBackgrounds();
    top_->viewTimeTable(0);
    top_->outClick();
    top_->setWindowTitle(title());
    top_->fillCategoryList();
    top_->refreshPresetButtons();
    top_->setSoundBox(ctx_.settings.UseWav);
    mini_->setSoundBox(ctx_.settings.UseWav);
    mini_->setMiniRecIndex(0);
    mini_->showminiRec(0);
    mini_->setMiniRecPos(0);

    top_->move(toPixels(position));
    mini_->move(toPixels(position));
    if (startWindow == StartWindow::Shown) {
        windowInUse().show();
        new EventFilter(&windowInUse(), [this, painted = false](QEvent *event) mutable {
            if (event->type() == QEvent::Paint && !std::exchange(painted, true))
                QTimer::singleShot(0, this, [this] { runAfterFirstPaint(); });
            return false;
        });
        // A desktop that never lets the window paint (hidden on another workspace, say) must not
        // keep the sleep watch away for long.
        QTimer::singleShot(FirstPaintWaitMs, this, [this] { runAfterFirstPaint(); });
    } else {
        runAfterFirstPaint();
        showUnlessTrayAppears(int(seams_.trayWaitAtLogin.count()));
    }
    scheduler_->start();
    // The tray icon costs the first window several milliseconds (the desktop's tray protocol), so
    // it follows right after that window has been painted, as does the windows' icon drawn at four
    // sizes.
    afterFirstPaint([this] { addTrayIcon(); });
    afterFirstPaint([this] { giveWindowsTheirIcon(); });
    return true;
}

// The data folder is created at the first start and locked for the program's life, so that a copy
// started in another session or with another runtime folder cannot share it. Only a lock held
// elsewhere refuses the start: a folder that cannot be created or locked takes no files either,
// and shutdown reports each of them.
bool Program::takeDataFolder() {
    QDir().mkpath(ctx_.dataFolder);
    const QFileInfo lockFile(ctx_.filePath(QStringLiteral(".norvane.lock")));
    return dataFolderLock_.take(lockFile.filesystemAbsoluteFilePath()) !=
           platform::FolderLock::Result::HeldElsewhere;
}

// The locks say whether a program runs; the bus only reaches it. One that did not answer may hang
// or run in another session, and the user is told.
void Program::refuseStart() {
    instance_.FreeInstanceMutex();
    ended_ = true;
    if (!seams_.bringRunningProgramForward())
        ctx_.prompts.message(QCoreApplication::translate("Program", "別のNorvaneが既に起動しています。"));
    seams_.endProcess(0);
}

// A signal or the session's end: nobody may be asked anything. A program that is already ending
// (or never started) just ends, which also closes any message box it is waiting on.
void Program::endUnattended() {
    if (ended_)
        seams_.endProcess(exitCode_);
    else
        LastProc(Attendance::Unattended);
}

void Program::buildWindows() {
    CompletionHooks hooks{seams_.sound};
    hooks.flashVisibleWindow = [this] { flashVisibleWindow(*top_, *mini_); };
    scheduler_ = std::make_unique<Scheduler>(ctx_, std::move(hooks));
    top_ = std::make_unique<FrmTop>(ctx_, *scheduler_);
    mini_ = std::make_unique<FrmMini>(ctx_, *scheduler_);
    windowSwitch_ = std::make_unique<WindowSwitch>(ctx_, *scheduler_, *top_, *mini_);
    connect(top_.get(), &FrmTop::repairCalculatorRequested, this, [this] {
        placeBeside(repairCalculator(), *top_);
        repairCalculator().showRepair();
    });
    connect(top_.get(), &FrmTop::tallyCounterRequested, this, [this] {
        top_->outClick();
        placeBeside(tallyCounter(), *top_);
        tallyCounter().showFrmCount();
    });
    connect(top_.get(), &FrmTop::preferencesRequested, this, &Program::showPreferences);
    connect(mini_.get(), &FrmMini::preferencesRequested, this, &Program::showPreferences);
    connect(top_.get(), &FixedWindow::windowClosed, this, [this] { LastProc(); });
    connect(mini_.get(), &FixedWindow::windowClosed, this, [this] { LastProc(); });
}

void Program::afterFirstPaint(std::function<void()> then) {
    if (firstPainted_)
        then();
    else
        waitingForFirstPaint_.append(std::move(then));
}

void Program::runAfterFirstPaint() {
    if (std::exchange(firstPainted_, true))
        return;
    for (const std::function<void()> &then : std::exchange(waitingForFirstPaint_, {}))
        then();
}

void Program::giveWindowsTheirIcon() {
    const QIcon icon(QStringLiteral(":/icons/norvane.svg"));
    top_->setWindowIcon(icon);
    mini_->setWindowIcon(icon);
}

// The tools are windows of their own beside the main window, which stays usable; they are built
// when first asked for, so that start-up does not wait for them.
FrmRepair &Program::repairCalculator() {
    if (!repair_) {
        repair_ = std::make_unique<FrmRepair>(ctx_);
        repair_->setWindowIcon(top_->windowIcon());
    }
    return *repair_;
}

FrmCount &Program::tallyCounter() {
    if (!count_) {
        count_ = std::make_unique<FrmCount>(ctx_);
        count_->setWindowIcon(top_->windowIcon());
    }
    return *count_;
}

// The main window's selection ends first: the preferences rebuild the category list that an open
// editor shows, and may switch on the automatic entries.
void Program::showPreferences() {
    top_->outClick();
    preferences().showPref();
}

// The preferences are modal and opened from either window; one dialog serves every opening.
FrmPref &Program::preferences() {
    if (!pref_) {
        pref_ = std::make_unique<FrmPref>(ctx_, seams_.sound, *top_, *mini_);
        pref_->setWindowIcon(top_->windowIcon());
        connect(pref_.get(), &FrmPref::categoriesChanged, top_.get(), &FrmTop::fillCategoryList);
    }
    return *pref_;
}

void Program::addTrayIcon() {
    if (ended_ || tray_)
        return;
    tray_ = std::make_unique<TrayIcon>(title());
    connect(tray_.get(), &TrayIcon::showWindowRequested, this, &Program::showWindowInUse);
    connect(tray_.get(), &TrayIcon::toggleWindowRequested, this, &Program::toggleWindowInUse);
    connect(tray_.get(), &TrayIcon::exitRequested, top_.get(), &QWidget::close);
    keepTrayTipCurrent();
    tray_->SetTrayIcon();
}

// The clock wakes at least once a minute, and at once for every completion and every change that
// a shown window makes; the tray hears only of a tip that changed.
void Program::keepTrayTipCurrent() {
    const auto refresh = [this, watch = std::make_shared<NextDueTipWatch>(title())] {
        if (const std::optional<QString> tip = watch->changedTip(ctx_))
            tray_->setToolTip(*tip);
    };
    refresh();
    connect(scheduler_.get(), &Scheduler::secondTurned, tray_.get(), refresh);
}

// A picture that is missing or cannot be decoded leaves the window plain with its column titles:
// a damaged picture file must not keep the program from starting.
void Program::applyBackgrounds() {
    top_->setBackgroundPicture(ctx_.settings.BgMain);
    mini_->setBackgroundPicture(ctx_.settings.BgMini);
}

// The tray icon's double click hides the window in use or brings it back. The other window stays
// hidden, also while the compact window is the one in use: exactly one window is ever shown. The
// window is hidden without being minimised first: on X11 the window manager's answer to the
// minimising comes after the hiding, and Qt then takes the window for a normal one while the
// window system still has it iconic, so a later show maps it iconic and nothing appears.
void Program::toggleWindowInUse() {
    QWidget &window = windowInUse();
    if (window.windowState() & Qt::WindowMinimized || !window.isVisible())
        showWindowInUse();
    else
        window.hide();
}

void Program::showWindowInUse() {
    QWidget &window = windowInUse();
    window.showNormal();
    window.raise();
    window.activateWindow();
}

// The tray is asked again each second for a while; a program that found none shows its window
// rather than be out of reach.
void Program::showUnlessTrayAppears(int checksLeft) {
    if (ended_ || seams_.trayAvailable())
        return;
    if (checksLeft == 0) {
        windowInUse().show();
        return;
    }
    QTimer::singleShot(1000, this, [this, checksLeft] { showUnlessTrayAppears(checksLeft - 1); });
}

void Program::saveBeforeSleep() {
    if (ended_)
        return;
    try {
        const ProcedureScope procedure(ctx_, QStringLiteral("saveBeforeSleep"));
        writeEverything(seams_.systemLog);
    } catch (...) {
        ReportFatalError(fatalErrorText(ctx_.CurrentProcName, std::current_exception()));
    }
}

void Program::writeEverything(const std::function<void(const QString &)> &reportFailure) {
    const bool settingsWritten = writeSettings(ctx_, toTwips(top_->frameGeometry().topLeft()));
    saveDataFiles(ctx_, reportFailure);
    // Told after the tables, which matter more: a setting lost is chosen again in a moment.
    if (!settingsWritten)
        reportFailure(QCoreApplication::translate("Program", "設定を保存できませんでした。"));
}

QWidget &Program::windowInUse() {
    return ctx_.settings.BootMode != 0 ? static_cast<QWidget &>(*mini_) : *top_;
}

void Program::LastProc(Attendance attendance) {
    if (ended_)
        return; // the other window's close, a signal or the session's end came second
    ended_ = true;
    const auto reportFailure = [this, attendance](const QString &text) {
        if (attendance == Attendance::UserPresent)
            ctx_.prompts.message(text);
        else
            seams_.systemLog(text);
    };
    try {
        const ProcedureScope procedure(ctx_, QStringLiteral("LastProc"));
        writeEverything(reportFailure);
    } catch (...) {
        endAfterFatalError(fatalErrorText(ctx_.CurrentProcName, std::current_exception()), attendance);
        return;
    }
    // Only after the files: a window that hides wakes the clock, whose tick would change the
    // tables under the writing. A new start may take over as soon as the files are written;
    // exchanges still under way get their short grace after that.
    hideWindows();
    releaseHeld();
    scheduler_->finishExchanges();
    seams_.endProcess(0);
}

// The user sees the program gone before a hung exchange takes its time.
void Program::hideWindows() {
    for (QWidget *window :
         std::initializer_list<QWidget *>{top_.get(), mini_.get(), repair_.get(), count_.get(), pref_.get()})
        if (window)
            window->hide();
    QGuiApplication::sync();
}

void Program::ReportFatalError(const QString &message) {
    if (ended_)
        return; // shutdown is under way and ends the process itself
    ended_ = true;
    endAfterFatalError(message, Attendance::UserPresent);
}

// The next start must not find the locks taken while the message waits for the user, and the
// message is logged too, so that it outlives the box.
void Program::endAfterFatalError(const QString &message, Attendance attendance) {
    exitCode_ = 1;
    releaseHeld();
    seams_.systemLog(message);
    if (attendance == Attendance::UserPresent) {
        try {
            ctx_.prompts.message(message);
        } catch (...) {
            // the process ends all the same
        }
    }
    seams_.endProcess(exitCode_);
}

// Nothing here may keep the process from ending with its locks given up.
void Program::releaseHeld() {
    try {
        if (tray_)
            tray_->remove();
    } catch (...) {
        // the tray icon goes with the process
    }
    instance_.FreeInstanceMutex();
    dataFolderLock_.release();
}
