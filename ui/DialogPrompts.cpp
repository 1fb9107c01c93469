#include "DialogPrompts.h"

#include "ui/SavableText.h"

#include <QApplication>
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

} // namespace

// A plain box: the text and an OK button, no icon beside it.
void DialogPrompts::message(const QString &text, const QString &title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, owner());
    box.exec();
}

bool DialogPrompts::askYesNo(const QString &text, const QString &title) {
    return QMessageBox::question(owner(), title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool DialogPrompts::askOkCancel(const QString &text, const QString &title) {
    return QMessageBox::question(owner(), title, text, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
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
    // Qt's filter names its patterns in parentheses, separated by blanks.
    QString patterns = pattern;
    patterns.replace(u';', u' ');
    const QString filter = filterDescription + QStringLiteral(" (") + patterns + u')';
    return QFileDialog::getOpenFileName(owner(), QStringLiteral("ファイルを開く"), initialFolder, filter);
}
