#include "ui/JoinDesktop.h"

#include "ui/Program.h"
#include "ui/desktop/DesktopServices.h"

void joinDesktop(Program &program) {
    const auto notice = completionNotice(
        &program, {[&program] { program.showWindowInUse(); }, [&program] { return program.trayIcon(); }});
    QObject::connect(&program.scheduler(), &Scheduler::entriesCompleted, &program,
                     [&program, notice](const QList<CompletedEntry> &entries) {
                         if (program.context().settings.DesktopNotify)
                             notice(entries);
                     });
    watchSleep(&program, [&program] { program.saveBeforeSleep(); });
}
