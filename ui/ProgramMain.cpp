#include "ui/ProgramMain.h"

#include "core/FatalError.h"
#include "ui/DialogPrompts.h"
#include "ui/GuardedApplication.h"
#include "ui/MultimediaSoundPlayer.h"
#include "ui/Program.h"

int runNorvane(int argc, char **argv, const std::function<void()> &beforeStartUp) {
    GuardedApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false); // shutdown decides when the program ends
    SystemClock clock;
    DialogPrompts prompts;
    MultimediaSoundPlayer sound;
    Program program(QCoreApplication::applicationDirPath(),
                    {clock, prompts, sound, [](int code) { QCoreApplication::exit(code); }});
    app.onUnexpectedError = [&program](std::exception_ptr error) {
        program.ReportFatalError(fatalErrorText(program.context().CurrentProcName, error));
    };
    if (beforeStartUp)
        beforeStartUp();
    try {
        if (!program.Main())
            return 0;
    } catch (...) {
        program.ReportFatalError(fatalErrorText(program.context().CurrentProcName, std::current_exception()));
        return 1;
    }
    return app.exec();
}
