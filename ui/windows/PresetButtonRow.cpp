#include "ui/windows/PresetButtonRow.h"

#include "data/ProcedureScope.h"
#include "engine/PresetButtons.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>

PresetButtonRow::PresetButtonRow(AppContext &ctx, const Buttons &buttons, QWidget *window)
    : QObject(window), ctx_(ctx), btnPriset(buttons) {
    m_priset = new QMenu(window);
    m_priset->setObjectName(QStringLiteral("m_priset"));
    m_priset_name = m_priset->addAction(QString(), this, &PresetButtonRow::showContent);
    m_priset_name->setObjectName(QStringLiteral("m_priset_name"));
    m_priset_clear =
        m_priset->addAction(QCoreApplication::translate("PresetButtonRow", "このプリセットをクリア(&D)"),
                            this, &PresetButtonRow::clearButton);
    m_priset_clear->setObjectName(QStringLiteral("m_priset_clear"));
    for (int i = 0; i < int(btnPriset.size()); ++i) {
        connect(btnPriset[i], &QToolButton::clicked, this, [this, i] { emit startRequested(i); });
        btnPriset[i]->installEventFilter(this);
    }
}

void PresetButtonRow::refresh() {
    const ProcedureScope procedure(ctx_, QStringLiteral("refreshPresetButtons"));
    for (int i = 0; i < int(btnPriset.size()); ++i) {
        btnPriset[i]->setEnabled(hasLivePresets(ctx_, i));
        btnPriset[i]->setToolTip(presetToolTip(ctx_, i));
        // What the button starts, for a listener as for the mouse.
        btnPriset[i]->setAccessibleDescription(presetToolTip(ctx_, i));
    }
}

// The right button acts on its press, as the left one does on its click; the menu key and
// Shift+F10 open the menu of the button that has the focus.
bool PresetButtonRow::eventFilter(QObject *watched, QEvent *event) {
    const auto found = std::find(btnPriset.begin(), btnPriset.end(), watched);
    if (found == btnPriset.end() || !(*found)->isEnabled())
        return false;
    const int index = int(found - btnPriset.begin());
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
        openMenu(index, (*found)->mapToGlobal(QPoint(0, (*found)->height())));
        return true;
    }
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    const auto *press = static_cast<QMouseEvent *>(event);
    if (press->button() != Qt::RightButton)
        return false;
    openMenu(index, press->globalPosition().toPoint());
    return true;
}

void PresetButtonRow::openMenu(int index, QPoint globalPosition) {
    const ProcedureScope procedure(ctx_, QStringLiteral("btnPriset_MouseDown"));
    menuIndex_ = qint16(index);
    // A memo is shown as typed: "&" would otherwise mark a shortcut.
    QString caption = presetMenuCaption(ctx_, index);
    m_priset_name->setText(caption.replace(u'&', QStringLiteral("&&")));
    m_priset->popup(globalPosition);
}

void PresetButtonRow::showContent() {
    const ProcedureScope procedure(ctx_, QStringLiteral("m_priset_name_Click"));
    showPresetContent(ctx_, menuIndex_);
}

// The tool tip stays until the next refresh; the button goes out at once.
void PresetButtonRow::clearButton() {
    const ProcedureScope procedure(ctx_, QStringLiteral("m_priset_clear_Click"));
    if (clearPreset(ctx_, menuIndex_))
        btnPriset[menuIndex_]->setEnabled(false);
}
