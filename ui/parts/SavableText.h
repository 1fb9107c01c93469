// The one input rule of every text box whose text reaches a data file.
#pragma once

#include <QLineEdit>

// As the user types or pastes, TAB, CR and LF become blanks and the JIS forms of a few characters
// their Windows forms; a character the Japanese code page lacks is refused, with a short note at
// the box, and the rest of a pasted text is kept. Text the program sets itself is never refused.
void keepTextSavable(QLineEdit *box);
