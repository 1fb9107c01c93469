// The real prompts, answered from inside their own event loop.
#include "ui/desktop/DialogPrompts.h"
#include "ModalAnswer.h"
#include "app/OpenDialog.h"
#include "support/NamedCase.h"
#include "ui/desktop/Translations.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>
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
    answerNextModal<QMessageBox>([&shown](QMessageBox *box) {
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
    answerNextModal<QInputDialog>([](QInputDialog *dialog) {
        QLineEdit *box = dialog->findChild<QLineEdit *>();
        ASSERT_TRUE(box);
        box->insert(QStringLiteral("任務\t2"));
        box->insert(QStringLiteral("😀"));
        dialog->accept();
    });
    EXPECT_EQ(DialogPrompts().inputBox(QStringLiteral("新規登録するカテゴリ名を入力してください。"),
                                       QStringLiteral("カテゴリの追加"), QString()),
              QStringLiteral("任務 2"));
}

// The description names the patterns already; the chooser shows it once, and still filters.
TEST(DialogPrompts, TheFileChooserShowsTheDescriptionAsGiven) {
    QStringList shown, filters;
    answerNextModal<QFileDialog>([&](QFileDialog *chooser) {
        const auto *types = chooser->findChild<QComboBox *>(u"fileTypeCombo"_qs);
        for (int i = 0; types && i < types->count(); ++i)
            shown.append(types->itemText(i));
        filters = chooser->nameFilters();
        chooser->reject();
    });
    const OpenFileFilter pictures = openFileFilter(FileKind::Picture);
    EXPECT_EQ(DialogPrompts().chooseFile(pictures.description, pictures.pattern, QDir::tempPath()),
              QString());
    EXPECT_EQ(shown, QStringList{u"画像ファイル(*.jpg, *.jpeg, *.jpe, *.bmp)"_qs});
    EXPECT_EQ(filters,
              QStringList{u"画像ファイル(*.jpg, *.jpeg, *.jpe, *.bmp) (*.jpg *.jpeg *.jpe *.bmp)"_qs});
}

// The buttons' texts as a user reads them: without the keyboard mnemonic.
QStringList buttonTexts(QWidget *dialog) {
    QStringList texts;
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        texts.append(QString(button->text()).remove(QRegularExpression(QStringLiteral("\\(&.\\)|&"))));
    texts.sort();
    return texts;
}

// Qt draws the standard buttons itself: with its Japanese translation they read like every other
// text of the program.
TEST(DialogPrompts, QtsOwnButtonsReadInJapanese) {
    const Translations japanese = installTranslations(u"ja"_qs);
    ASSERT_TRUE(japanese.qt) << "qtbase_ja, from the package qt6-translations-l10n";
    QStringList question, input;
    answerNextModal<QMessageBox>([&question](QMessageBox *box) {
        question = buttonTexts(box);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_FALSE(DialogPrompts().askYesNo(u"削除しても良いですか？"_qs, u"予定の削除"_qs));
    answerNextModal<QInputDialog>([&input](QInputDialog *dialog) {
        input = buttonTexts(dialog);
        dialog->reject();
    });
    DialogPrompts().inputBox(u"新規登録するカテゴリ名を入力してください。"_qs, u"カテゴリの追加"_qs,
                             QString());
    EXPECT_EQ(question, (QStringList{u"いいえ"_qs, u"はい"_qs}));
    EXPECT_EQ(input, (QStringList{u"OK"_qs, u"キャンセル"_qs}));
}

struct KeyCase : NamedCase {
    Qt::Key key;
    bool answer;
};

// Return takes the default answer, Yes or OK; Esc the other one.
class QuestionBox : public testing::TestWithParam<KeyCase> {
  protected:
    // Presses the key in the box the question opens, once its modal loop runs.
    bool answerWithKey(const std::function<bool()> &ask) {
        answerNextModal<QMessageBox>([this](QMessageBox *box) {
            shown = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
            QTest::keyClick(box, GetParam().key);
        });
        return ask();
    }

    DialogPrompts prompts;
    ShownBox shown;
};

TEST_P(QuestionBox, YesNoAnswersWithoutIcon) {
    EXPECT_EQ(
        answerWithKey([this] { return prompts.askYesNo(u"削除しても良いですか？"_qs, u"予定の削除"_qs); }),
        GetParam().answer);
    EXPECT_EQ(shown.title, u"予定の削除"_qs);
    EXPECT_EQ(shown.icon, QMessageBox::NoIcon);
    EXPECT_EQ(shown.buttons, QMessageBox::Yes | QMessageBox::No);
}

TEST_P(QuestionBox, OkCancelAnswersLikeYesNo) {
    EXPECT_EQ(answerWithKey([this] { return prompts.askOkCancel(u"追加しますか？"_qs, u"Norvane"_qs); }),
              GetParam().answer);
    EXPECT_EQ(shown.buttons, QMessageBox::Ok | QMessageBox::Cancel);
}

INSTANTIATE_TEST_SUITE_P(Keys, QuestionBox,
                         testing::Values(KeyCase{"ReturnAccepts", Qt::Key_Return, true},
                                         KeyCase{"EnterAccepts", Qt::Key_Enter, true},
                                         KeyCase{"EscapeRefuses", Qt::Key_Escape, false}),
                         caseName);

} // namespace
