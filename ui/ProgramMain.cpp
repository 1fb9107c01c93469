/*
 * Runs the process from the command line to the event loop's exit code. The command line may end
 * it before any application object exists; otherwise the data folder and the language are settled
 * first, then a Program is built on the clock, prompts and sound that live in this function.
 * Start-up errors are caught here, while those the application object reports later reach the same
 * ReportFatalError through a callback.
 */
#include "ui/ProgramMain.h"

#include "app/DataFolder.h"
#include "app/Settings.h"
#include "app/UiLanguage.h"
#include "core/FatalError.h"
#include "core/platform/SystemLog.h"
#include "engine/ThreadedSoundPlayer.h"
#include "ui/JoinDesktop.h"
#include "ui/Program.h"
#include "ui/desktop/CommandLine.h"
#include "ui/desktop/DesktopServices.h"
#include "ui/desktop/DialogPrompts.h"
#include "ui/desktop/GuardedApplication.h"
#include "ui/desktop/SoundModuleLoader.h"
#include "ui/desktop/Translations.h"

#include <QLocale>
#include <QStandardPaths>
#include <iostream>

int runNorvane(int argc, char **argv, const std::function<void()> &beforeStartUp, Clock *clock) {
    const CommandLine commandLine = readCommandLine(argc, argv, std::cout, std::cerr);
    if (commandLine.exitCode)
        return *commandLine.exitCode;
    // Must come before the application object, since Qt chooses its platform plugin while
    // constructing it.
    preferXWayland(argc, argv);
    GuardedApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false); // shutdown decides when the program ends
    // The user's data folder is named after the program, not after a renamed executable.
    QCoreApplication::setApplicationName(QStringLiteral("norvane"));
    // The desktop entry's name: Wayland's app id, and the name the desktop matches windows and
    // notifications against.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.norvane.Norvane"));
    const QString executableFolder = QCoreApplication::applicationDirPath();
    // AppDataLocation contains the application name, so the name must be set by now.
    const QString dataFolder =
        chooseDataFolder(executableFolder, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // Read on its own from the data folder, because the program loads its settings only in Main.
    const Translations translations =
        installTranslations(uiLanguage(readDisplayLanguage(dataFolder), QLocale::system().uiLanguages()));
    // The program keeps references to these three; declared before it, they are destroyed after
    // it.
    SystemClock systemClock;
    DialogPrompts prompts;
    ThreadedSoundPlayer sound([executableFolder] { return loadSoundModule(executableFolder); });
    ProgramSeams seams{clock ? *clock : systemClock, prompts, sound,
                       [](int code) { QCoreApplication::exit(code); },
                       [](const QString &text) { platform::reportToSystemLog(text.toStdString()); }};
    seams.bringRunningProgramForward = &bringRunningProgramForward;
    Program program(executableFolder, dataFolder, std::move(seams));
    app.onUnexpectedError = [&program](std::exception_ptr error) {
        program.ReportFatalError(fatalErrorText(program.context().CurrentProcName, error));
    };
    if (beforeStartUp)
        beforeStartUp();
    try {
        // QCoreApplication::exit has no effect before exec(), so a refused start must return here
        // or the event loop would run on. The catch below returns for the same reason.
        if (!program.Main(commandLine.minimized ? StartWindow::Hidden : StartWindow::Shown))
            return 0;
        joinDesktop(program);
    } catch (...) {
        program.ReportFatalError(fatalErrorText(program.context().CurrentProcName, std::current_exception()));
        return 1;
    }
    return app.exec();
}
