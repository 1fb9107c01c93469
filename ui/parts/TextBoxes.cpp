#include "ui/parts/TextBoxes.h"

#include "ui/parts/EventFilter.h"

#include <QKeyEvent>
#include <QTimer>

namespace {

// A click places the cursor right after the focus arrives, so the selection follows the click.
void selectAfterFocus(QWidget *box, const std::function<void()> &select) {
    new EventFilter(box, [box, select](QEvent *event) {
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, box, select);
        return false;
    });
}

bool isAcceptedCharacter(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'/' || !c.isPrint();
}

} // namespace

void SelectAllText(QLineEdit *box) {
    box->setSelection(0, int(box->text().size()));
}

void SelectAllCombo(QComboBox *box) {
    if (box->lineEdit())
        SelectAllText(box->lineEdit());
}

void selectAllOnFocus(QLineEdit *box) {
    selectAfterFocus(box, [box] { SelectAllText(box); });
}

void selectAllOnFocus(QComboBox *box) {
    selectAfterFocus(box, [box] { SelectAllCombo(box); });
}

void acceptDigitsOnly(QLineEdit *box) {
    // Text composed in an input method (full-width digits) never passes as key presses.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    new EventFilter(box, [](QEvent *event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        return !std::all_of(typed.begin(), typed.end(), isAcceptedCharacter);
    });
}
