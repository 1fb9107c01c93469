// The one input rule of every text box whose text reaches a data file.
#pragma once

#include <QLineEdit>

// As the user types or pastes, TAB, CR and LF become blanks and the JIS forms of a few characters
// their Windows forms; an input holding a character the Japanese code page lacks is refused
// whole. Text the program sets itself is never refused.
void keepTextSavable(QLineEdit *box);
