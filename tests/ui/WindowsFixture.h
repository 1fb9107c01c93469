// Both windows on one table, a hand-set clock and recorded outside effects, as the program
// builds them at start-up.
#pragma once

#include "app/ReferenceData.h"
#include "data/TimeTable.h"
#include "fakes/RecordingCompletionHooks.h"
#include "support/ManualClock.h"
#include "support/ScriptedPrompts.h"
#include "ui/windows/WindowSwitch.h"

#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Puts a time of day on one fixed day, so tests state only hours, minutes and seconds and compare
// directly with the clock's start at 11:00:00.
inline LocalDateTime at(int hour, int minute, int second) {
    return LocalDateTime::fromParts(2014, 7, 2, hour, minute, second);
}

class WindowsFixture : public testing::Test {
  protected:
    // The body runs after the members below are built, so both windows already exist when the
    // categories and settings are filled in; their constructors have not seen these values.
    WindowsFixture() {
        addBuiltInCategories(ctx);
        ctx.settings.Wav1 = QStringLiteral("/sounds/bell.wav");
        // Completions name their entries in the log through the note program's message.
        ctx.settings.SendDSCP = true;
    }

    void add(LocalDateTime due, qint32 category, const QString &memo) {
        addTimeTable(ctx, {.dueAt = due, .category = category, .memo = memo});
    }
    // The entries share one due time and category and differ only by memo: a count of 12 gives
    // memos "0" to "11".
    void addMany(int count, LocalDateTime due) {
        for (int i = 0; i < count; ++i)
            add(due, 3, QString::number(i));
    }
    // The one clock's wake-up: completions, both windows' countdowns, the server-time entries.
    void tickBoth() { scheduler.tick(); }

    QString text(const QWidget &window, const QString &name) const {
        return window.findChild<QLabel *>(name)->text();
    }
    // r is a row on the shown page, not a table index: row(3, "lblTime") reads the label named
    // "lblTime(3)".
    QString row(int r, const QString &column) const {
        return text(top, column + u'(' + QString::number(r) + u')');
    }
    QAbstractButton *button(const QWidget &window, const QString &name) const {
        return window.findChild<QAbstractButton *>(name);
    }
    // A miss is recorded as a failure but does not stop the test, and the caller then receives
    // null.
    template <class Widget> Widget *child(const QString &name) const {
        Widget *found = top.findChild<Widget *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QStringList completedMemos() const {
        QStringList memos;
        for (const QString &line : effects.starting(QStringLiteral("dscp ")))
            memos.append(line.section(QStringLiteral(" // "), 1, 1));
        return memos;
    }
    // A small picture of one colour in the test folder; its path.
    QString writePicture(const QString &name, QColor colour) const {
        const QString path = folder.filePath(name);
        QPixmap pixels(8, 8);
        pixels.fill(colour);
        EXPECT_TRUE(pixels.save(path));
        return path;
    }
    qsizetype plays() const { return effects.starting(QStringLiteral("play ")).size(); }
    qsizetype flashes() const { return effects.log.count(QStringLiteral("flash")); }

    // Declaration order is construction order: ctx takes the folder's path, the clock and the
    // prompts, scheduler takes ctx, and the windows take both. Destruction runs backwards, so the
    // windows go first.
    QTemporaryDir folder;
    ManualClock clock{at(11, 0, 0)};
    ScriptedPrompts prompts;
    AppContext ctx{folder.path(), folder.path(), clock, prompts};
    RecordedEffects effects;
    Scheduler scheduler{ctx, effects.hooks()};
    Completion &completion = scheduler.completion();
    FrmTop top{ctx, scheduler};
    FrmMini mini{ctx, scheduler};
    WindowSwitch windowSwitch{ctx, scheduler, top, mini};
};
