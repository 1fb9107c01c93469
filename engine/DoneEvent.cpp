/*
 * Runs the actions of one completed entry: the sound, then the messages to the outside programs,
 * then the window flash. Each message is put together on the calling thread from the settings of
 * that moment, and only the sending is handed to exchangeWith, which queues it or runs it at once.
 */
#include "engine/DoneEvent.h"

#include "data/Categories.h"
#include "data/ProcedureScope.h"
#include "engine/Sound.h"

namespace {

// The exchanges hold copies of everything they send: they may run on another thread after the
// entry has moved or gone.
void exchangeWith(AppContext &ctx, const CompletionHooks &hooks, OutsideProgram program,
                  std::function<void(AppContext &)> exchanges) {
    if (hooks.runExchanges)
        hooks.runExchanges(program, std::move(exchanges));
    else
        exchanges(ctx);
}

void notifyOutsidePrograms(AppContext &ctx, const CompletionHooks &hooks, const QString &name,
                           const QString &memo, LocalDateTime due) {
    const AppSettings &settings = ctx.settings;
    if (settings.SendDSCP) {
        const QString message =
            name + QStringLiteral(" // ") + memo + QStringLiteral(" // ") + due.toString();
        // The notifier is copied out of hooks and the context comes in as a parameter, because a
        // queued exchange may run after this call has returned and on a worker's own context.
        exchangeWith(ctx, hooks, OutsideProgram::ZMemo,
                     [notifyZMemo = hooks.NotifyZMemo, message](AppContext &exchangeContext) {
                         notifyZMemo(exchangeContext, message);
                     });
    }
    if (settings.SendSSTP) {
        // Script and port are fixed here, so a later change of the settings neither alters a
        // queued exchange nor is read from another thread.
        const QString script = completionScript(settings.SstpMsg, name, memo);
        const qint32 port = SstpPortNumber(settings.PortSSTP);
        exchangeWith(ctx, hooks, OutsideProgram::MascotHost,
                     [sendSstp = hooks.SendSstp, port, script, name, memo](AppContext &exchangeContext) {
                         sendSstp(exchangeContext, port, script, name, memo);
                     });
    }
}

} // namespace

void Done_Event(AppContext &ctx, const CompletionHooks &hooks, qint32 category, const QString &,
                const QString &memo, LocalDateTime due) {
    const ProcedureScope procedure(ctx, QStringLiteral("Done_Event"));
    const QString name = GetCategoryName(ctx, category);
    if (ctx.settings.UseWav)
        hooks.sound.PlayWav(completionSound(ctx.settings, category));
    notifyOutsidePrograms(ctx, hooks, name, memo, due);
    // Called without a test, unlike the optional runExchanges, so whoever builds the hooks must
    // set it: an empty std::function throws when called.
    hooks.flashVisibleWindow();
}
