#include "engine/Sound.h"

#include "data/ProcedureScope.h"

void SetSound(AppContext &ctx, SoundPlayer &sound, bool on) {
    const ProcedureScope procedure(ctx, QStringLiteral("SetSound"));
    ctx.settings.UseWav = on;
    if (!on)
        sound.CloseWav(ctx.settings.Wav1);
}
