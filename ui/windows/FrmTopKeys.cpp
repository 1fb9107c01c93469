// The main window by keyboard: the list's keys, the window's shortcuts and the Tab order in the
// order the window reads, top row first.
#include "ui/windows/FrmTop.h"

#include "ui/parts/EventFilter.h"
#include "ui/parts/Shortcuts.h"

#include <QKeyEvent>

void FrmTop::buildKeys() {
    new EventFilter(lstRows, [this](QEvent *event) {
        return event->type() == QEvent::KeyPress && listKey(static_cast<QKeyEvent *>(event));
    });
    bindShortcut(Command3, QKeySequence(Qt::CTRL | Qt::Key_N));
    bindShortcut(btnPref, QKeySequence(Qt::CTRL | Qt::Key_Comma));
    bindShortcut(btnKazu, QKeySequence(Qt::CTRL | Qt::Key_K));
    bindShortcut(btnRepair, QKeySequence(Qt::CTRL | Qt::Key_R));
    bindShortcut(Command8, QKeySequence(Qt::CTRL | Qt::Key_M));
    bindShortcut(delFin, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete));
    for (int i = 0; i < int(btnPriset.size()); ++i)
        // Their tool tips name their entries.
        bindShortcut(btnPriset[i], QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)), ShortcutTip::Leave);
    bindQuit(this);
    setReadingOrder();
    lstRows->setFocus();
}

void FrmTop::setReadingOrder() {
    QList<QWidget *> order{Command3, btnPref, btnKazu, btnRepair, Command8, lstRows, btnDel, cboCat, txtMemo};
    order.append(fraTime->tabStops());
    order.append(delFin);
    for (QToolButton *preset : btnPriset)
        order.append(preset);
    order.append({chkWav, btnTopPrev, btnTopNext});
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

// Keys with Ctrl or Alt are the window's shortcuts and pass.
bool FrmTop::listKey(const QKeyEvent *key) {
    if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return false;
    switch (key->key()) {
    case Qt::Key_Up:
        stepSelection(-1);
        break;
    case Qt::Key_Down:
        stepSelection(+1);
        break;
    case Qt::Key_PageUp:
        TopPrev();
        break;
    case Qt::Key_PageDown:
        TopNext();
        break;
    case Qt::Key_Home:
        showPage(0);
        break;
    case Qt::Key_End:
        showPage(qint32(std::max<qsizetype>(0, ctx_.TimeTable.size() - 1) / RowsPerPage));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        openEditor(TopColumn::Completion);
        break;
    case Qt::Key_F2:
        openEditor(TopColumn::Memo);
        break;
    case Qt::Key_F4:
        openEditor(TopColumn::Category);
        break;
    case Qt::Key_Delete:
        if (TopSelected() >= 0)
            delYoteiRec();
        break;
    case Qt::Key_Escape:
        outClick();
        break;
    default:
        return false;
    }
    return true;
}

// One row up or down, onto the next page at the ends; from no selection Down takes the page's
// first row and Up its last.
void FrmTop::stepSelection(int step) {
    const qsizetype pageStart = qsizetype(TopPage) * RowsPerPage;
    const qsizetype selected = TopSelected();
    qsizetype target = selected + step;
    if (selected < 0)
        target = step > 0 ? pageStart : std::min(ctx_.TimeTable.size(), pageStart + RowsPerPage) - 1;
    if (target < 0 || target >= ctx_.TimeTable.size())
        return;
    if (const qint32 page = qint32(target / RowsPerPage); page != TopPage)
        showPage(page);
    lineClick(int(target % RowsPerPage), int(TopColumn::Remaining));
}

void FrmTop::showPage(qint32 page) {
    outClick();
    TopPage = page;
    viewTimeTable(TopPage);
}

// The editor of the selected row, with the focus in it; a completed entry opens none.
void FrmTop::openEditor(TopColumn column) {
    const qint32 selected = TopSelected();
    if (selected < 0)
        return;
    lineClick(selected - TopPage * RowsPerPage, int(column));
    for (QWidget *editor : editors())
        if (editor->isVisible())
            editor->setFocus(Qt::TabFocusReason);
}

void FrmTop::keyPressEvent(QKeyEvent *event) {
    const bool closing =
        event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget *focused = focusWidget();
    if (closing && (focused == txtMemo || focused == cboCat)) {
        dropEditorFocus();
        focused->hide();
        return;
    }
    FixedWindow::keyPressEvent(event);
}
