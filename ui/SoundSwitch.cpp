/*
 * Ties a sound check box and its text label to SetSound; the context and the player are captured
 * by reference and must outlive both widgets.
 */
#include "ui/SoundSwitch.h"

#include "engine/Sound.h"

void connectSoundSwitch(AppContext &ctx, SoundPlayer &sound, QCheckBox *box, ClickableLabel *label) {
    QObject::connect(box, &QCheckBox::toggled, box, [&ctx, &sound](bool checked) {
        if (!ctx.SuppressEvents)
            SetSound(ctx, sound, checked);
    });
    QObject::connect(label, &ClickableLabel::clicked, label, [&ctx, &sound, box] {
        // Restored rather than cleared, so a suppression already in force survives the click.
        const bool wasSuppressed = ctx.SuppressEvents;
        ctx.SuppressEvents = true;
        const bool on = !box->isChecked();
        box->setChecked(on);
        SetSound(ctx, sound, on);
        ctx.SuppressEvents = wasSuppressed;
    });
}
