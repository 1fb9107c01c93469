#include "ui/Program.h"

#include "app/Settings.h"
#include "app/StartupData.h"
#include "core/WindowPlacement.h"
#include "ui/WindowFlash.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

const QString Program::Title =
    QStringLiteral("Norvane") + QStringLiteral(" - ") + QStringLiteral("20140702") + QStringLiteral("版");

Program::Program(const QString &programFolder, ProgramSeams seams)
    : ctx_(programFolder, seams.clock, seams.prompts), seams_(std::move(seams)) {
    Q_INIT_RESOURCE(program);
    // A program that is already ending (or never started) just ends: that also closes the
    // message box of a refused second instance.
    connect(&terminationSignals_, &TerminationSignals::terminationRequested, this, [this] {
        if (ended_)
            seams_.endProcess(0);
        else
            LastProc();
    });
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, &Program::LastProc);
}

Program::~Program() {
    instance_.FreeInstanceMutex();
}

bool Program::Main() {
    ctx_.CurrentProcName = QStringLiteral("Main");
    if (!instance_.TakeInstanceMutex()) {
        ended_ = true;
        ctx_.prompts.message(QStringLiteral("別のNorvaneが既に起動しています。"));
        seams_.endProcess(0);
        return false;
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    const WindowPosition position =
        clampToScreen(readWindowPosition(ctx_), screen ? screen->availableGeometry().size() : QSize());
    readSettings(ctx_);
    loadDataFiles(ctx_);
    ctx_.CurrentProcName = QStringLiteral("Main");

    ctx_.SuppressEvents = true;
    buildWindows();
    applyBackgrounds();
    top_->viewTimeTable(0);
    top_->setWindowTitle(Title);
    top_->refreshPresetButtons();
    top_->setSoundBox(ctx_.settings.UseWav);
    mini_->setSoundBox(ctx_.settings.UseWav);
    mini_->MiniRecIndex = 0;
    mini_->showminiRec(0);
    mini_->setMiniRecPos(0);
    ctx_.SuppressEvents = false;

    top_->move(toPixels(position));
    mini_->move(toPixels(position));
    if (ctx_.settings.BootMode != 0)
        mini_->show();
    else
        top_->show();
    // The tray icon costs the first window several milliseconds (the desktop's tray protocol), so
    // it follows right after that window has come up.
    QTimer::singleShot(0, this, [this] { addTrayIcon(); });
    return true;
}

void Program::buildWindows() {
    CompletionHooks hooks{seams_.sound};
    hooks.flashVisibleWindow = [this] { flashVisibleWindow(*top_, *mini_); };
    completion_ = std::make_unique<Completion>(ctx_, std::move(hooks));
    top_ = std::make_unique<FrmTop>(ctx_, *completion_);
    mini_ = std::make_unique<FrmMini>(ctx_, *completion_, *top_);
    connect(top_.get(), &FrmTop::repairCalculatorRequested, this,
            [this] { repairCalculator().showRepair(); });
    connect(top_.get(), &FrmTop::tallyCounterRequested, this, [this] { tallyCounter().showFrmCount(); });
    const QIcon icon(QStringLiteral(":/icons/norvane.svg"));
    top_->setWindowIcon(icon);
    mini_->setWindowIcon(icon);
    top_->onClose = [this] { LastProc(); };
    mini_->onClose = [this] { LastProc(); };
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

void Program::addTrayIcon() {
    if (ended_ || tray_)
        return;
    tray_ = std::make_unique<TrayIcon>(
        Title, [this] { toggleWindowInUse(); }, [this] { top_->close(); });
    tray_->SetTrayIcon();
}

// A picture that is missing or cannot be decoded leaves the window plain with its column titles:
// a damaged picture file must not keep the program from starting.
void Program::applyBackgrounds() {
    top_->setBackgroundPicture(ctx_.settings.BgMain);
    mini_->setBackgroundPicture(ctx_.settings.BgMini);
}

// The tray icon's double click hides the window in use or brings it back. The other window stays
// hidden, also while the compact window is the one in use: exactly one window is ever shown.
void Program::toggleWindowInUse() {
    QWidget &window = ctx_.settings.BootMode != 0 ? static_cast<QWidget &>(*mini_) : *top_;
    if (window.windowState() & Qt::WindowMinimized || !window.isVisible()) {
        window.showNormal();
        window.activateWindow();
    } else {
        window.showMinimized();
        window.hide();
    }
}

void Program::LastProc() {
    if (ended_)
        return; // the other window's close, a signal or the session's end came second
    ended_ = true;
    ctx_.CurrentProcName = QStringLiteral("LastProc");
    writeSettings(ctx_, toTwips(top_->frameGeometry().topLeft()));
    saveDataFiles(ctx_);
    if (tray_)
        tray_->remove();
    instance_.FreeInstanceMutex();
    seams_.endProcess(0);
}

void Program::ReportFatalError(const QString &message) {
    if (ended_)
        return;
    ended_ = true;
    if (tray_)
        tray_->remove();
    instance_.FreeInstanceMutex();
    ctx_.prompts.message(message);
    seams_.endProcess(1);
}
