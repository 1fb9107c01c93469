#include "engine/DoneEvent.h"

#include "core/Helpers.h"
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
    if (settings.SendSSTP) {
        const QString script =
            ReplaceText(settings.SstpMsg, QStringLiteral("[NORVANEMSG]"), name + u'/' + memo);
        hooks.SendSstp(ctx, SstpPortNumber(settings.PortSSTP), script, name, memo);
    }
    hooks.flashVisibleWindow();
}
