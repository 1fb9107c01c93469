#include "ui/JoinDesktop.h"

#include "ui/Program.h"
#include "ui/desktop/DesktopServices.h"

#include <memory>

// Reaching a bus waits for its answers (the connection, the owner of each service watched): the
// notification service is reached at the first notice, the sleep watch and the answer to later
// starts after the first paint.
void joinDesktop(Program &program) {
    auto notice = std::make_shared<std::function<void(const QList<CompletedEntry> &)>>();
    QObject::connect(&program.scheduler(), &Scheduler::entriesCompleted, &program,
                     [&program, notice](const QList<CompletedEntry> &entries) {
                         if (!program.context().settings.DesktopNotify)
                             return;
                         if (!*notice)
                             *notice =
                                 completionNotice(&program, {[&program] { program.showWindowInUse(); },
                                                             [&program] { return program.trayIcon(); }});
                         (*notice)(entries);
                     });
    program.afterFirstPaint([&program] {
        watchSleep(&program, [&program] { program.saveBeforeSleep(); });
        answerLaterStarts(&program, [&program] { program.showWindowInUse(); });
    });
}
