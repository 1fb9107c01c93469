/*
 * Ties keys to actions through QShortcut objects owned by the window; bindShortcut and bindQuit
 * both go through bindKey.
 */
#include "ui/parts/Shortcuts.h"

#include <QShortcut>

void bindShortcut(QAbstractButton *button, const QKeySequence &keys, ShortcutTip tip) {
    // The window is looked up now, so the button must already sit in its final window.
    bindKey(button->window(), keys, [button] { button->click(); });
    if (tip == ShortcutTip::Show)
        button->setToolTip(button->toolTip() + QStringLiteral(" (") +
                           keys.toString(QKeySequence::NativeText) + u')');
}

void bindKey(QWidget *window, const QKeySequence &keys, const std::function<void()> &act) {
    QObject::connect(new QShortcut(keys, window), &QShortcut::activated, window, act);
}

void bindQuit(QWidget *window) {
    bindKey(window, QKeySequence(Qt::CTRL | Qt::Key_Q), [window] { window->close(); });
}
