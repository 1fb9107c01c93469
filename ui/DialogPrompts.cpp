#include "DialogPrompts.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

// A plain box: the text and an OK button, no icon beside it.
void DialogPrompts::message(const QString &text, const QString &title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box.exec();
}

bool DialogPrompts::askYesNo(const QString &text, const QString &title) {
    return QMessageBox::question(nullptr, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool DialogPrompts::askOkCancel(const QString &text, const QString &title) {
    return QMessageBox::question(nullptr, title, text, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

QString DialogPrompts::inputBox(const QString &prompt, const QString &title, const QString &defaultText) {
    bool ok = false;
    const QString text = QInputDialog::getText(nullptr, title, prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? text : QString();
}

QString DialogPrompts::chooseFile(const QString &filterDescription, const QString &pattern,
                                  const QString &initialFolder) {
    // Qt's filter names its patterns in parentheses, separated by blanks.
    QString patterns = pattern;
    patterns.replace(u';', u' ');
    const QString filter = filterDescription + QStringLiteral(" (") + patterns + u')';
    return QFileDialog::getOpenFileName(nullptr, QStringLiteral("ファイルを開く"), initialFolder, filter);
}
