/*
 * Shows six rows of counters and hands each press and each note edit on at once. The constructor
 * builds a row before connecting it, and the buttons show the text that KazuPlusMinus or KazuReset
 * returns. Notes go the other way, from the box to KazuTxtChange. showFrmCount refills the rows
 * from ctx_.Counters with the note boxes' signals blocked, so it can run again while the window is
 * open.
 */
#include "ui/dialogs/FrmCount.h"

#include "app/TallyCounter.h"
#include "data/ProcedureScope.h"
#include "ui/parts/EventFilter.h"
#include "ui/parts/SavableText.h"
#include "ui/parts/Shortcuts.h"
#include "ui/parts/WindowParts.h"

#include <QCoreApplication>
#include <QSignalBlocker>

namespace {

int rowTop(int row) {
    // Rows lie 32 pixels apart: row 5 starts at 32 + 160 = 192, and its band, 29 high from 188,
    // ends at 217, inside the window's 225.
    return 32 + 32 * row;
}

QString indexed(const QString &name, int row) {
    // Row 2 of "lblBG" gives "lblBG(2)"; these numbers start at 0, while the accessible names
    // start at 1.
    return name + u'(' + QString::number(row) + u')';
}

} // namespace

FrmCount::FrmCount(AppContext &ctx, QWidget *parent)
    : FixedWindow(QStringLiteral("frmCount"), {488, 225}, QColor(255, 224, 192), parent), ctx_(ctx) {
    setWindowTitle(QCoreApplication::translate("FrmCount", "数取り器 - Norvane"));
    setFont(labelFont());
    makeLabel(this, QStringLiteral("lblHead1"), {32, 4, 105, 21},
              QCoreApplication::translate("FrmCount", "現在の回数"));
    makeLabel(this, QStringLiteral("lblHead2"), {188, 4, 93, 21},
              QCoreApplication::translate("FrmCount", "メモ"));
    for (int row = 0; row < Rows; ++row) {
        buildRow(row);
        connectRow(row);
    }
    bindKey(this, QKeySequence(Qt::Key_Escape), [this] { close(); });
}

void FrmCount::buildRow(int row) {
    const int top = rowTop(row);
    // Made first, so the band lies behind the row's controls.
    lblBG[row] = makeLabel(this, indexed(QStringLiteral("lblBG"), row), {12, top - 4, 457, 29});
    fillLabel(lblBG[row], QColor(192, 192, 192), Qt::black);
    btnPlus[row] = makeButton(this, indexed(QStringLiteral("btnPlus"), row), {16, top, 25, 21},
                              QCoreApplication::translate("FrmCount", "＋"));
    lblCount[row] = makeLabel(this, indexed(QStringLiteral("lblCount"), row), {44, top, 93, 21}, countText(0),
                              Qt::AlignCenter);
    lblCount[row]->setFont(gothicFont(19));
    fillLabel(lblCount[row], QColor(128, 128, 128), Qt::white);

    QComboBox *note = cboNote[row] =
        makeFreeTextCombo(this, indexed(QStringLiteral("cboNote"), row), {144, top, 217, 20});
    // A typed note is not completed from the list either.
    note->setCompleter(nullptr);
    keepTextSavable(note->lineEdit());

    btnMinus[row] = makeButton(this, indexed(QStringLiteral("btnMinus"), row), {368, top, 25, 21},
                               QCoreApplication::translate("FrmCount", "－"));
    btnReset[row] = makeButton(this, indexed(QStringLiteral("btnReset"), row), {396, top, 69, 21},
                               QCoreApplication::translate("FrmCount", "リセット"));
    // Six rows of alike buttons: each name says whose counter it acts on.
    const int number = row + 1;
    btnPlus[row]->setAccessibleName(tr("回数%1を増やす").arg(number));
    btnMinus[row]->setAccessibleName(tr("回数%1を減らす").arg(number));
    btnReset[row]->setAccessibleName(tr("回数%1をリセット").arg(number));
    lblCount[row]->setAccessibleDescription(tr("回数%1").arg(number));
    note->setAccessibleName(tr("メモ%1").arg(number));
}

void FrmCount::connectRow(int row) {
    // row is copied into each lambda, so every button keeps its own row after the constructor's
    // loop has ended.
    connect(btnPlus[row], &QPushButton::clicked, this,
            [this, row] { lblCount[row]->setText(KazuPlusMinus(ctx_, row, +1)); });
    connect(btnMinus[row], &QPushButton::clicked, this,
            [this, row] { lblCount[row]->setText(KazuPlusMinus(ctx_, row, -1)); });
    connect(btnReset[row], &QPushButton::clicked, this,
            [this, row] { lblCount[row]->setText(KazuReset(ctx_, row)); });
    // Typing and choosing from the list both change the edit text.
    QComboBox *note = cboNote[row];
    const auto store = [this, row, note] { KazuTxtChange(ctx_, row, note->currentText()); };
    connect(note, &QComboBox::editTextChanged, this, store);
    // Leaving the box stores its text once more, even when no edit came before.
    new EventFilter(note, [store](QEvent *event) {
        if (event->type() == QEvent::FocusOut)
            store();
        // False leaves the event to the box, which still has to handle losing the focus.
        return false;
    });
}

void FrmCount::showFrmCount() {
    const ProcedureScope procedure(ctx_, QStringLiteral("showFrmCount"));
    for (int row = 0; row < Rows; ++row) {
        // Notes the program fills in are not stored back.
        const QSignalBlocker quiet(cboNote[row]);
        cboNote[row]->clear();
        cboNote[row]->addItems(ctx_.CounterNotes);
        // With fewer counters than rows, the rows left over keep the count they showed before.
        if (row < ctx_.Counters.size()) {
            lblCount[row]->setText(countText(ctx_.Counters[row].count));
            // Must come after addItems: filling an empty combo box selects its first entry and
            // puts that into the edit text.
            cboNote[row]->setEditText(ctx_.Counters[row].note);
        }
    }
    show();
    // show() changes nothing for a window that is already open, so these two calls bring it to the
    // front.
    raise();
    activateWindow();
}
