/*
 * Keeps several preset records per button in one flat list and works on those whose slot matches
 * and whose duration is above 0. Registering appends a record, starting turns the live ones into
 * table entries, and clearing sets their duration to 0, after which the other functions pass over
 * them. Slots count from 0 in the code, while the texts shown to the user count from 1. The
 * functions that change presets or show their content check the slot first; questions and messages
 * go through the context's prompts.
 */
#include "engine/PresetButtons.h"

#include "core/Helpers.h"
#include "data/Categories.h"
#include "data/ProcedureScope.h"

#include <QCoreApplication>

namespace {

// Slots 0 to 4 pass; -1 and 5 do not.
bool namesButton(qint32 slot) {
    return slot >= 0 && slot < PresetButtonCount;
}

QString buttonNumber(qint32 slot) {
    return QString::number(slot + 1);
}

// Visits in list order, which fixes the order of memos in the tool tip and of blocks in the
// content box. The records are const here, so clearing needs a loop of its own.
template <typename Visit> void forEachLivePreset(const AppContext &ctx, qint32 slot, Visit visit) {
    for (const PresetRecord &p : ctx.Presets)
        if (isLivePreset(p) && p.slot == slot)
            visit(p);
}

} // namespace

bool isLivePreset(const PresetRecord &preset) {
    return preset.durationSec > 0;
}

bool hasLivePresets(const AppContext &ctx, qint32 slot) {
    bool live = false;
    forEachLivePreset(ctx, slot, [&](const PresetRecord &) { live = true; });
    return live;
}

QString presetToolTip(const AppContext &ctx, qint32 slot) {
    // An empty first memo is not followed by a separator: the tip starts at the first memo that
    // reads something.
    QString tip;
    forEachLivePreset(ctx, slot, [&](const PresetRecord &p) {
        // Only leading empty memos vanish: "", "A", "B" reads "A / B", while an empty memo after
        // "A" still adds its separator.
        tip = tip.isEmpty() ? p.memo : tip + QStringLiteral(" / ") + p.memo;
    });
    return tip;
}

QString presetMenuCaption(const AppContext &ctx, qint32 slot) {
    const QString tip = presetToolTip(ctx, slot);
    // An empty tip also means a button without live records, so slot 2 then reads "プリセット #3
    // (メモなし)".
    return tip.isEmpty() ? QCoreApplication::translate("PresetButtons", "プリセット #") + buttonNumber(slot) +
                               QCoreApplication::translate("PresetButtons", " (メモなし)")
                         : tip;
}

qsizetype startPreset(AppContext &ctx, qint32 slot) {
    const ProcedureScope procedure(ctx, QStringLiteral("startPreset"));
    // Adding entries never touches the presets, so the records can be read as they are added.
    qsizetype added = 0;
    // Read through as_const because a range-for over a non-const Qt list may detach it, copying
    // the records if the list is shared.
    for (const PresetRecord &p : std::as_const(ctx.Presets)) {
        if (isLivePreset(p) && p.slot == slot) {
            addEntryLasting(ctx, {p.durationSec, p.category, p.subCategory, p.memo});
            ++added;
        }
    }
    return added;
}

QString presetContentTitle(qint32 slot) {
    return QCoreApplication::translate("PresetButtons", "プリセットボタン #") + buttonNumber(slot) +
           QCoreApplication::translate("PresetButtons", " の内容");
}

QString presetContentText(const AppContext &ctx, qint32 slot) {
    QString text;
    // Each live record gives a block closed by a dashed line; a button with none gives an empty
    // text.
    forEachLivePreset(ctx, slot, [&](const PresetRecord &p) {
        text += QCoreApplication::translate("PresetButtons", "◆") + p.memo + QStringLiteral("\r\n");
        text += QCoreApplication::translate("PresetButtons", "  所要時間: ") + formatDuration(p.durationSec) +
                QStringLiteral("\r\n");
        text += QCoreApplication::translate("PresetButtons", "  カテゴリ: ") +
                shownCategoryName(ctx, p.category) + QStringLiteral("\r\n");
        text += QStringLiteral("----------\r\n");
    });
    return text;
}

void showPresetContent(AppContext &ctx, qint32 slot) {
    const ProcedureScope procedure(ctx, QStringLiteral("showPresetContent"));
    if (namesButton(slot))
        ctx.prompts.message(presetContentText(ctx, slot), presetContentTitle(slot));
}

bool clearPreset(AppContext &ctx, qint32 slot) {
    const ProcedureScope procedure(ctx, QStringLiteral("clearPreset"));
    if (!namesButton(slot))
        return false;
    // Asked before any record is touched, so a refusal leaves the presets as they were.
    if (!ctx.prompts.askYesNo(
            QCoreApplication::translate("PresetButtons", "このプリセット「#") + buttonNumber(slot) +
                QCoreApplication::translate("PresetButtons", "」を消してもよろしいですか？"),
            QCoreApplication::translate("PresetButtons", "プリセットのクリア")))
        return false;
    // Zeroing the duration instead of removing the record keeps the list's size and order, and
    // isLivePreset is false for it from here on.
    for (PresetRecord &p : ctx.Presets)
        if (isLivePreset(p) && p.slot == slot)
            p.durationSec = 0;
    return true;
}

QStringList presetChoices(const AppContext &ctx) {
    QStringList lines;
    // Line i belongs to slot i, so a chosen line's index can serve as the slot.
    for (qint32 slot = 0; slot < PresetButtonCount; ++slot)
        lines.append(QCoreApplication::translate("PresetButtons", "プリセット #") + buttonNumber(slot) +
                     (hasLivePresets(ctx, slot) ? QCoreApplication::translate("PresetButtons", " (設定済み)")
                                                : QString()));
    return lines;
}

bool registerPreset(AppContext &ctx, qint32 slot, const TimedEntry &pending) {
    const ProcedureScope procedure(ctx, QStringLiteral("registerPreset"));
    if (!namesButton(slot))
        return false;
    const QString button = QCoreApplication::translate("PresetButtons", "プリセット #") + buttonNumber(slot);
    // The question comes only when a live record exists: a button whose records were all cleared
    // counts as free and is filled without asking.
    if (hasLivePresets(ctx, slot) &&
        !ctx.prompts.askOkCancel(
            button + QCoreApplication::translate("PresetButtons", "は既に設定されています。\r\n") +
                QCoreApplication::translate("PresetButtons",
                                            "このプリセットにさらに追加してもよろしいですか？\r\n") +
                QCoreApplication::translate(
                    "PresetButtons", "(※追加した場合は、１個のボタンに対して複数件の割り付けとなります。)"),
            QCoreApplication::translate("PresetButtons", "プリセットの追加登録")))
        return false;
    // Appended after the button's other records, never in place of them, so one button can start
    // several entries.
    ctx.Presets.append({slot, pending.durationSec, pending.category, pending.subCategory, pending.memo});
    ctx.prompts.message(
        button + QCoreApplication::translate("PresetButtons", "に下記の内容を設定しました。\r\n\r\n") +
        QCoreApplication::translate("PresetButtons", "  所要時間: ") + formatDuration(pending.durationSec) +
        QStringLiteral("\r\n") + QCoreApplication::translate("PresetButtons", "  カテゴリ: ") +
        shownCategoryName(ctx, pending.category) + QStringLiteral("\r\n") +
        QCoreApplication::translate("PresetButtons", "  メモ: ") + pending.memo + QStringLiteral("\r\n"));
    return true;
}
