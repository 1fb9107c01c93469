// The dialogs by keyboard: Enter confirms the preferences and the preset dialog, Escape closes
// the tool windows, and the focus is where the user goes on.
#include "EntryDialogFixture.h"
#include "ModalAnswer.h"
#include "ui/dialogs/FrmCount.h"
#include "ui/dialogs/FrmRepair.h"
#include "ui/preferences/FrmPref.h"

namespace {

class DialogKeys : public EntryDialogFixture {
  protected:
    static QString focused(const QWidget &window) {
        return window.focusWidget() ? window.focusWidget()->objectName() : QString();
    }
};

TEST_F(DialogKeys, EscapeClosesTheCalculatorAndTheCounter) {
    FrmRepair repair(ctx);
    FrmCount count(ctx);
    for (QWidget *tool : {static_cast<QWidget *>(&repair), static_cast<QWidget *>(&count)}) {
        tool->show();
        tool->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(tool));
        QTest::keyClick(tool->windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(tool->isVisible()) << tool->objectName().toStdString();
    }
}

// Whatever control was used last, the next opening starts at the first; Enter there applies.
TEST_F(DialogKeys, ThePreferencesOpenAtTheFirstControlAndEnterApplies) {
    FrmPref pref{ctx, effects.sound, top, mini};
    answerNextModal<FrmPref>([](FrmPref *box) {
        box->findChild<QWidget *>(u"btnCancel"_qs)->setFocus();
        box->findChild<QCheckBox *>(u"chkAutoSet"_qs)->setChecked(false);
        box->reject();
    });
    pref.showPref();
    EXPECT_TRUE(ctx.settings.AutoSet);

    answerNextModal<FrmPref>([](FrmPref *box) {
        EXPECT_EQ(focused(*box), u"cboTarget"_qs);
        box->findChild<QCheckBox *>(u"chkAutoSet"_qs)->setChecked(false);
        QTest::keyClick(box->windowHandle(), Qt::Key_Return);
    });
    pref.showPref();
    EXPECT_FALSE(ctx.settings.AutoSet);
}

TEST_F(DialogKeys, EnterStoresThePresetAndTheFocusComesBackToTheEntryDialog) {
    FrmPriset &registration = top.frmTime().frmPriset();
    openEntryDialog([&] {
        type("txtMM", u"5"_qs);
        workNextModal(registration, [&] { QTest::keyClick(registration.windowHandle(), Qt::Key_Return); });
        click("btnMem");
        EXPECT_FALSE(registration.isVisible());
        EXPECT_EQ(focused(top.frmTime()), u"btnMem"_qs);
    });
    ASSERT_EQ(ctx.Presets.size(), 1);
    EXPECT_EQ(ctx.Presets.at(0).durationSec, 300);
}

} // namespace
