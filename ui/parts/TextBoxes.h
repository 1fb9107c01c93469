// The rules every text box of the program follows: entering a box selects its whole text, and
// numeric boxes take only digits and "/" from the keyboard.
#pragma once

#include <QComboBox>
#include <QLineEdit>

void SelectAllText(QLineEdit *box);
void SelectAllCombo(QComboBox *box);

// Entering the box, by keyboard or by mouse, selects its whole text.
void selectAllOnFocus(QLineEdit *box);
void selectAllOnFocus(QComboBox *box);

// Typed characters other than the digits and "/" are discarded; Backspace, the editing keys and
// shortcuts pass.
void acceptDigitsOnly(QLineEdit *box);
