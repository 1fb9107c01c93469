#include "engine/DoneEvent.h"

#include "data/Categories.h"

void Done_Event(AppContext &ctx, const CompletionHooks &hooks, qint32 category, const QString &,
                const QString &memo, LocalDateTime due) {
    ctx.CurrentProcName = QStringLiteral("Done_Event");
    const QString name = GetCategoryName(ctx, category);
    const AppSettings &settings = ctx.settings;
    if (settings.UseWav)
        hooks.sound.PlayWav(settings.Wav1);
    if (settings.SendDSCP)
        hooks.NotifyZMemo(ctx,
                          name + QStringLiteral(" // ") + memo + QStringLiteral(" // ") + due.toString());
    if (settings.SendSSTP)
        hooks.SendSstp(ctx, SstpPortNumber(settings.PortSSTP), completionScript(settings.SstpMsg, name, memo),
                       name, memo);
    hooks.flashVisibleWindow();
}
