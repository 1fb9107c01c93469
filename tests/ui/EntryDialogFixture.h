// The main window with the built-in expeditions, and the time entry dialog worked while it is
// open.
#pragma once

#include "ModalAnswer.h"
#include "WindowsFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <functional>

class EntryDialogFixture : public WindowsFixture {
  protected:
    EntryDialogFixture() { addBuiltInExpeditions(ctx); }

    // Opens the dialog from the add button; work runs while it is open. A dialog that did not
    // open fails the test, which would otherwise check nothing.
    void openEntryDialog(std::function<void()> work) {
        dialogOpened_ = false;
        workNextModal(top.frmTime(), [this, work = std::move(work)] {
            dialogOpened_ = true;
            work();
        });
        QTest::mouseClick(button(top, QStringLiteral("Command3")), Qt::LeftButton);
        EXPECT_TRUE(dialogOpened_) << "the add button opens the entry dialog";
    }

    template <typename Widget> Widget *in(QWidget &dialog, const char *name) {
        Widget *widget = dialog.findChild<Widget *>(QString::fromLatin1(name));
        EXPECT_TRUE(widget) << name;
        return widget;
    }
    QLineEdit *box(const char *name) { return in<QLineEdit>(top.frmTime(), name); }
    QComboBox *list(const char *name) { return in<QComboBox>(top.frmTime(), name); }
    QString label(const char *name) { return in<QLabel>(top.frmTime(), name)->text(); }
    void click(const char *name) {
        QTest::mouseClick(in<QAbstractButton>(top.frmTime(), name), Qt::LeftButton);
    }
    bool enabled(const char *name) { return in<QAbstractButton>(top.frmTime(), name)->isEnabled(); }
    // Key by key, also characters that no key of QTest names.
    void type(const char *name, const QString &text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box(name), &press);
        }
    }
    QStringList boxes() { return {box("txtHH")->text(), box("txtMM")->text(), box("txtSS")->text()}; }
    QStringList items(QComboBox *combo) {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts.append(combo->itemText(i));
        return texts;
    }

  private:
    bool dialogOpened_ = false;
};
