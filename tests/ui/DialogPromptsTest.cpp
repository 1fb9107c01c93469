// The real prompts, answered from inside their own event loop.
#include "ui/DialogPrompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct ShownBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons;
};

// A message (the second instance's, a save failure, a fatal error) is its text and an OK button.
TEST(DialogPrompts, AMessageHasAnOkButtonAndNoIcon) {
    ShownBox shown;
    QTimer::singleShot(0, [&shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        shown = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        box->buttons().first()->click();
    });
    DialogPrompts().message(QStringLiteral("別のNorvaneが既に起動しています。"), QStringLiteral("Norvane"));
    EXPECT_EQ(shown.title, QStringLiteral("Norvane"));
    EXPECT_EQ(shown.text, QStringLiteral("別のNorvaneが既に起動しています。"));
    EXPECT_EQ(shown.icon, QMessageBox::NoIcon);
    EXPECT_EQ(shown.buttons, QMessageBox::Ok);
}

// A new category's name arrives through the input box and is kept in category2.dat.
TEST(DialogPrompts, TheInputBoxAnswersOnlyWhatTheDataFilesCanHold) {
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        QLineEdit *box = dialog->findChild<QLineEdit *>();
        box->insert(QStringLiteral("任務\t2"));
        box->insert(QStringLiteral("😀"));
        dialog->accept();
    });
    EXPECT_EQ(DialogPrompts().inputBox(QStringLiteral("新規登録するカテゴリ名を入力してください。"),
                                       QStringLiteral("カテゴリの追加"), QString()),
              QStringLiteral("任務 2"));
}

} // namespace
