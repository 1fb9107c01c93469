#include "ui/windows/SoundSwitch.h"

#include "engine/Sound.h"
#include "ui/parts/Accessibility.h"

#include <QCoreApplication>
#include <QSignalBlocker>

void connectSoundSwitch(AppContext &ctx, SoundPlayer &sound, QCheckBox *box, ClickableLabel *label) {
    // The text beside the box is the box's own: its name, and inside its focus mark.
    box->setAccessibleName(QCoreApplication::translate("SoundSwitch", "音を鳴らす"));
    label->setBuddy(box);
    leaveUnlisted(label);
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
