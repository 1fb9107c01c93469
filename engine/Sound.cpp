/*
 * Picks a completion's sound file by category and holds the sound switch; switching off closes
 * each distinct path once, as nothing here records which file is playing.
 */
#include "engine/Sound.h"

#include "core/Files.h"
#include "data/ProcedureScope.h"

QString completionSound(const AppSettings &settings, qint32 category) {
    const QString *own = category == 1   ? &settings.Wav2
                         : category == 2 ? &settings.Wav3
                         : category == 3 ? &settings.Wav4
                                         : nullptr;
    // Categories outside 1 to 3 leave own null, so it is tested before being dereferenced.
    return own && FileExists(*own) ? *own : settings.Wav1;
}

void SetSound(AppContext &ctx, SoundPlayer &sound, bool on) {
    const ProcedureScope procedure(ctx, QStringLiteral("SetSound"));
    ctx.settings.UseWav = on;
    if (on)
        return;
    const AppSettings &s = ctx.settings;
    QStringList closed;
    for (const QString &path : {s.Wav1, s.Wav2, s.Wav3, s.Wav4}) {
        if (path.isEmpty() || closed.contains(path))
            continue;
        sound.CloseWav(path);
        closed.append(path);
    }
}
