#include "engine/Sound.h"

void SetSound(AppContext &ctx, SoundPlayer &sound, bool on) {
    ctx.CurrentProcName = QStringLiteral("SetSound");
    ctx.settings.UseWav = on;
    if (!on)
        sound.CloseWav(ctx.settings.Wav1);
}
