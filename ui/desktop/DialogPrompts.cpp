#include "ui/desktop/DialogPrompts.h"

#include "ui/parts/SavableText.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// Every prompt shows over the window the user is working in: a modal dialog when one is open.
QWidget *owner() {
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

// A question as the program asks it everywhere: no icon, the accepting button is the default
// (Return) and the other one answers Esc, so a quick Return never refuses what was asked for.
bool ask(const QString &text, const QString &title, QMessageBox::StandardButton accept,
         QMessageBox::StandardButton refuse) {
    QMessageBox box(QMessageBox::NoIcon, title, text, accept | refuse, owner());
    box.setDefaultButton(accept);
    box.setEscapeButton(refuse);
    return box.exec() == accept;
}

} // namespace

// A plain box: the text and an OK button, no icon beside it.
void DialogPrompts::message(const QString &text, const QString &title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner());
    box.exec();
}

bool DialogPrompts::askYesNo(const QString &text, const QString &title) {
    return ask(text, title, QMessageBox::Yes, QMessageBox::No);
}

bool DialogPrompts::askOkCancel(const QString &text, const QString &title) {
    return ask(text, title, QMessageBox::Ok, QMessageBox::Cancel);
}

// The answers are names the data files keep, so the box follows their input rule.
QString DialogPrompts::inputBox(const QString &prompt, const QString &title, const QString &defaultText) {
    QInputDialog dialog(owner());
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    if (auto *box = dialog.findChild<QLineEdit *>())
        keepTextSavable(box);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

QString DialogPrompts::chooseFile(const QString &filterDescription, const QString &pattern,
                                  const QString &initialFolder) {
    // Qt's filter names its patterns in parentheses, separated by blanks. The description names
    // them already, so the chooser shows it alone.
    QString patterns = pattern;
    patterns.replace(u';', u' ');
    const QString filter = filterDescription + QStringLiteral(" (") + patterns + u')';
    return QFileDialog::getOpenFileName(owner(),
                                        QCoreApplication::translate("DialogPrompts", "ファイルを開く"),
                                        initialFolder, filter, nullptr, QFileDialog::HideNameFilterDetails);
}
