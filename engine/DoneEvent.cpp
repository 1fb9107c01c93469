#include "engine/DoneEvent.h"

#include "data/Categories.h"
#include "data/ProcedureScope.h"
#include "engine/Sound.h"

namespace {

// The notifications as one piece of work, holding copies of everything it sends: it may run on
// another thread after the entry has moved or gone.
std::function<void(AppContext &)> notifications(const AppContext &ctx, const CompletionHooks &hooks,
                                                const QString &name, const QString &memo, LocalDateTime due) {
    const AppSettings &settings = ctx.settings;
    auto notifyZMemo = settings.SendDSCP ? hooks.NotifyZMemo : nullptr;
    auto sendSstp = settings.SendSSTP ? hooks.SendSstp : nullptr;
    if (!notifyZMemo && !sendSstp)
        return nullptr;
    const QString message = name + QStringLiteral(" // ") + memo + QStringLiteral(" // ") + due.toString();
    const QString script = completionScript(settings.SstpMsg, name, memo);
    const qint32 port = SstpPortNumber(settings.PortSSTP);
    return [notifyZMemo, sendSstp, message, script, port, name, memo](AppContext &exchangeContext) {
        if (notifyZMemo)
            notifyZMemo(exchangeContext, message);
        if (sendSstp)
            sendSstp(exchangeContext, port, script, name, memo);
    };
}

} // namespace

void Done_Event(AppContext &ctx, const CompletionHooks &hooks, qint32 category, const QString &,
                const QString &memo, LocalDateTime due) {
    const ProcedureScope procedure(ctx, QStringLiteral("Done_Event"));
    const QString name = GetCategoryName(ctx, category);
    if (ctx.settings.UseWav)
        hooks.sound.PlayWav(completionSound(ctx.settings, category));
    if (auto exchanges = notifications(ctx, hooks, name, memo, due)) {
        if (hooks.runExchanges)
            hooks.runExchanges(std::move(exchanges));
        else
            exchanges(ctx);
    }
    hooks.flashVisibleWindow();
}
