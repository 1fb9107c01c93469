// The windows' keyboard shortcuts: a key that presses a button, named in its tool tip, and the
// key that quits.
#pragma once

#include <QAbstractButton>
#include <QKeySequence>
#include <functional>

enum class ShortcutTip { Show, Leave };

// A key anywhere in the button's window clicks it while it is enabled; Show adds the key to the
// button's tool tip.
void bindShortcut(QAbstractButton *button, const QKeySequence &keys, ShortcutTip tip = ShortcutTip::Show);
// A key anywhere in window runs act.
void bindKey(QWidget *window, const QKeySequence &keys, const std::function<void()> &act);
// Ctrl+Q closes the window, which ends the program and saves as its close box does.
void bindQuit(QWidget *window);
