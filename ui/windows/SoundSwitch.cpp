#include "ui/windows/SoundSwitch.h"

#include "engine/Sound.h"

#include <QSignalBlocker>

void connectSoundSwitch(AppContext &ctx, SoundPlayer &sound, QCheckBox *box, ClickableLabel *label) {
    QObject::connect(box, &QCheckBox::toggled, box,
                     [&ctx, &sound](bool checked) { SetSound(ctx, sound, checked); });
    QObject::connect(label, &ClickableLabel::clicked, label, [&ctx, &sound, box] {
        const bool on = !box->isChecked();
        {
            const QSignalBlocker quiet(box);
            box->setChecked(on);
        }
        SetSound(ctx, sound, on);
    });
}
