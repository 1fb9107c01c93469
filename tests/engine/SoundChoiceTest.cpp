// Which sound a completion plays, and what switching the sound off silences.
#include "engine/DoneEvent.h"
#include "engine/Sound.h"
#include "fakes/RecordingCompletionHooks.h"
#include "support/ManualClock.h"
#include "support/ScriptedPrompts.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SoundChoice : public testing::Test {
  protected:
    SoundChoice() {
        ctx.settings.Wav1 = QStringLiteral("/sounds/bell.wav");
        ctx.settings.Wav2 = existing(QStringLiteral("dock.wav"));
        ctx.settings.Wav3 = folder.filePath(QStringLiteral("expedition.wav")); // never made
        ctx.settings.Wav4 = existing(QStringLiteral("construction.wav"));
    }
    QString existing(const QString &name) {
        const QString path = folder.filePath(name);
        QFile(path).open(QIODevice::WriteOnly);
        return path;
    }

    QTemporaryDir folder;
    ManualClock clock{LocalDateTime::fromParts(2014, 7, 2, 12, 0, 0)};
    ScriptedPrompts prompts;
    AppContext ctx{QStringLiteral("/nowhere"), QStringLiteral("/nowhere"), clock, prompts};
    RecordedEffects effects;
    CompletionHooks hooks = effects.hooks();
};

// 入渠, 遠征 and 建造 each play their own row's file when it exists; the automatic entries, the
// entries without a category, the user's own categories and a category whose file is missing all
// play the first sound.
TEST_F(SoundChoice, ACategoryPlaysItsOwnFileWhenItExistsAndTheFirstSoundOtherwise) {
    const QString bell = QStringLiteral("play ") + ctx.settings.Wav1;
    const struct {
        qint32 category;
        QString played;
    } cases[] = {{1, QStringLiteral("play ") + ctx.settings.Wav2},
                 {2, bell},
                 {3, QStringLiteral("play ") + ctx.settings.Wav4},
                 {0, bell},
                 {-1, bell},
                 {101, bell}};
    for (const auto &c : cases) {
        effects.log.clear();
        Done_Event(ctx, hooks, c.category, {}, QStringLiteral("m"), clock.now());
        EXPECT_EQ(effects.starting(QStringLiteral("play ")), QStringList{c.played}) << c.category;
    }

    QFile::remove(ctx.settings.Wav2);
    effects.log.clear();
    Done_Event(ctx, hooks, 1, {}, QStringLiteral("m"), clock.now());
    EXPECT_EQ(effects.starting(QStringLiteral("play ")), QStringList{bell}) << "a file that went away";
}

TEST_F(SoundChoice, SwitchingOffSilencesEveryFileACompletionMayBePlayingOnce) {
    ctx.settings.Wav3 = ctx.settings.Wav1;
    SetSound(ctx, effects.sound, false);
    EXPECT_FALSE(ctx.settings.UseWav);
    EXPECT_EQ(effects.log, (QStringList{QStringLiteral("close ") + ctx.settings.Wav1,
                                        QStringLiteral("close ") + ctx.settings.Wav2,
                                        QStringLiteral("close ") + ctx.settings.Wav4}));
}

} // namespace
