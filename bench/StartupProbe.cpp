// The program's start-up exactly as app/main.cpp runs it, ended at the first exposed window
// instead of running on, so the start-up benchmark can time it.
#include "QuitOnFirstExpose.h"
#include "app/FatalError.h"
#include "ui/DialogPrompts.h"
#include "ui/GuardedApplication.h"
#include "ui/MultimediaSoundPlayer.h"
#include "ui/Program.h"

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    SystemClock clock;
    DialogPrompts prompts;
    MultimediaSoundPlayer sound;
    Program program(QCoreApplication::applicationDirPath(),
                    {clock, prompts, sound, [](int code) { QCoreApplication::exit(code); }});
    app.onUnexpectedError = [&program](std::exception_ptr error) {
        program.ReportFatalError(fatalErrorText(program.context().CurrentProcName, error));
    };
    QuitOnFirstExpose quitter;
    if (!program.Main())
        return 1;
    return app.exec();
}
