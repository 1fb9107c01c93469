// The preferences dialog over both windows: what an opening shows, what "設定" and "キャンセル"
// do with the settings, the pictures, and the category pages.
#include "WindowsFixture.h"
#include "app/Settings.h"
#include "core/CodePage.h"
#include "data/Categories.h"
#include "ui/preferences/FrmPref.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Drives the dialog through its child widgets, found by object name, and checks the results in the
// shared context, the two windows and the scripted prompts.
class PrefDialog : public WindowsFixture {
  protected:
    PrefDialog() { addBuiltInExpeditions(ctx); }

    // An unknown name is reported with its text, which a bare null pointer would not tell.
    template <typename Control> Control *control(const char *name) {
        Control *found = pref.findChild<Control *>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    QLineEdit *box(const char *name) { return control<QLineEdit>(name); }
    QCheckBox *tick(const char *name) { return control<QCheckBox>(name); }
    QComboBox *combo(const char *name) { return control<QComboBox>(name); }
    QListWidget *list(const char *name) { return control<QListWidget>(name); }
    void click(const char *name) { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }
    // Visibility takes the parents into account, so a panel inside a page that is not on top
    // counts as not shown.
    bool shows(const char *panel) { return control<QWidget>(panel)->isVisible(); }

    // preparePref fills the controls from the settings, so it comes before show. The dialog is
    // shown without its own event loop, which lets the test go on working it.
    void open() {
        pref.preparePref();
        pref.show();
    }
    // Page 0 is the general one, 1 the categories and 3 SSTP, in the order of the combo box.
    void choosePage(int page) { combo("cboTarget")->setCurrentIndex(page); }
    QStringList lines(const char *name) {
        QStringList texts;
        for (int i = 0; i < list(name)->count(); ++i)
            texts.append(list(name)->item(i)->text());
        return texts;
    }
    // Name, hours, minutes, seconds; the tests compare the four boxes as one list.
    QStringList details() {
        return {box("txtSubCatName")->text(), box("txtSubHH")->text(), box("txtSubMM")->text(),
                box("txtSubSS")->text()};
    }
    // Asks for the label's own hidden flag rather than its visibility, so the answer also holds
    // for a window that is not on screen.
    bool titlesShown(const QWidget &window, int count) {
        for (int i = 1; i <= count; ++i)
            if (window.findChild<QLabel *>(QStringLiteral("lblTitle") + QString::number(i))->isHidden())
                return false;
        return true;
    }

    FrmPref pref{ctx, effects.sound, top, mini};
};

TEST_F(PrefDialog, OpeningShowsTheFirstPageWithTheCurrentSettings) {
    // The switches are set both ways and the paths differ from each other, so a control tied to
    // the wrong setting shows up.
    AppSettings &s = ctx.settings;
    s.BgMain = QStringLiteral("/p/bg1.jpg");
    s.BgMini = QStringLiteral("/p/bg2.jpg");
    s.Wav2 = QStringLiteral("/p/two.wav");
    s.Wav4 = QStringLiteral("/p/four.wav");
    s.AutoSet = false;
    s.OneMinuteEarly = true;
    s.SendDSCP = false;
    s.SendSSTP = true;
    s.PortSSTP = QStringLiteral("11000");
    s.SstpMsg = DefaultSstpMsg;
    open();

    EXPECT_EQ(pref.windowTitle(), QStringLiteral("設定 - Norvane"));
    EXPECT_EQ(combo("cboTarget")->currentText(), QStringLiteral("一般"));
    EXPECT_TRUE(shows("fraGeneral"));
    EXPECT_FALSE(shows("fraCategory") || shows("fraZMemo") || shows("fraSSTP"));
    EXPECT_EQ(box("txtBg1")->text(), s.BgMain);
    EXPECT_EQ(box("txtBg2")->text(), s.BgMini);
    EXPECT_EQ(box("txtWav1")->text(), s.Wav1);
    EXPECT_EQ(box("txtWav2")->text(), s.Wav2);
    EXPECT_EQ(box("txtWav4")->text(), s.Wav4);
    EXPECT_FALSE(tick("chkAutoSet")->isChecked());
    EXPECT_TRUE(tick("chkBeforeOne")->isChecked());
    EXPECT_FALSE(tick("chkDSCP")->isChecked());
    EXPECT_TRUE(tick("chkSSTP")->isChecked());
    EXPECT_EQ(combo("cboPort")->currentText(), QStringLiteral("11000"));
    EXPECT_EQ(combo("cboPort")->count(), 3);
    EXPECT_EQ(box("txtSendMes")->text(), DefaultSstpMsg);

    choosePage(3);
    EXPECT_TRUE(shows("fraSSTP"));
    EXPECT_FALSE(shows("fraGeneral"));
    choosePage(1);
    EXPECT_TRUE(shows("fraCTG"));
    EXPECT_EQ(lines("lstCTG"),
              (QStringList{QStringLiteral("入渠"), QStringLiteral("遠征"), QStringLiteral("建造")}));
    EXPECT_EQ(list("lstCTG")->currentRow(), 0);
    EXPECT_EQ(box("txtCTG")->text(), QStringLiteral("入渠"));

    // Left on page 1 on purpose: the next opening has a page to come back from.
    pref.reject();
    open();
    EXPECT_EQ(combo("cboTarget")->currentIndex(), 0) << "every opening starts on the first page";
}

TEST_F(PrefDialog, ConfirmingTakesEveryPageIntoTheSettingsAndKeepsASoundFileThatIsAway) {
    ctx.settings.Wav2 = QStringLiteral("/gone/two.wav");
    ctx.settings.SendSSTP = false;
    ctx.settings.OneMinuteEarly = false;
    // Copied before the dialog opens and altered below by hand, so comparing the whole structure
    // also catches a setting that changed without being touched, such as the path of the sound
    // file that is away.
    AppSettings expected = ctx.settings;
    open();
    tick("chkSSTP")->click();
    tick("chkBeforeOne")->click();
    // The trailing letter must not reach the settings: "9821x" is stored as "9821".
    combo("cboPort")->setEditText(QStringLiteral("9821x"));
    box("txtSendMes")->setText(QStringLiteral("\\0[NORVANEMSG]\\e"));
    int categoriesChanged = 0;
    // Connected after the opening, so the count covers the confirmation alone.
    QObject::connect(&pref, &FrmPref::categoriesChanged, [&] { ++categoriesChanged; });

    click("btnSet");
    expected.SendSSTP = true;
    expected.OneMinuteEarly = true;
    expected.PortSSTP = QStringLiteral("9821");
    expected.SstpMsg = QStringLiteral("\\0[NORVANEMSG]\\e");
    EXPECT_EQ(ctx.settings, expected);
    EXPECT_FALSE(pref.isVisible());
    EXPECT_EQ(categoriesChanged, 1) << "the main window's category list is rebuilt";
}

TEST_F(PrefDialog, CancelOrEscKeepsATickedSwitchOffAndTheNextOpeningShowsItOff) {
    ctx.settings.SendDSCP = false;
    const AppSettings before = ctx.settings;
    // Three ways out of the dialog, and they must act alike: the button, the Esc key and closing
    // the window.
    for (const auto &cancel : std::vector<std::function<void()>>{
             [&] { click("btnCancel"); }, [&] { QTest::keyClick(&pref, Qt::Key_Escape); },
             [&] { pref.close(); }}) {
        open();
        tick("chkDSCP")->click();
        combo("cboPort")->setEditText(QStringLiteral("1234"));
        cancel();
        EXPECT_FALSE(pref.isVisible());
        EXPECT_EQ(ctx.settings, before);
        // The second opening of the round looks for leftovers: the controls must be filled from
        // the settings again, not keep the tick and the port that were given up.
        open();
        EXPECT_FALSE(tick("chkDSCP")->isChecked());
        EXPECT_EQ(combo("cboPort")->currentText(), before.PortSSTP);
        pref.reject();
    }
}

// "デスクトップ通知" is a setting like the others; "ログイン時に起動" is the autostart entry
// itself, written or removed at "設定" and shown as it is found at the next opening.
TEST_F(PrefDialog, TheDesktopSwitchesKeepTheNotificationSettingAndTheAutostartEntry) {
    QTemporaryDir config;
    // Moves the autostart folder into the temporary one, so the test neither reads nor changes the
    // entries of the user who runs it.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // The desktop file name gives the entry its file name, so it must be set before the dialog
    // looks for the entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.norvane.Norvane"));
    const QString entry = config.path() + u"/autostart/org.norvane.Norvane.desktop"_qs;

    open();
    EXPECT_TRUE(tick("chkDesktopNotify")->isChecked());
    EXPECT_FALSE(tick("chkLoginStart")->isChecked());
    tick("chkDesktopNotify")->click();
    tick("chkLoginStart")->click();
    click("btnSet");
    EXPECT_FALSE(ctx.settings.DesktopNotify);
    EXPECT_TRUE(QFile::exists(entry));

    open();
    EXPECT_FALSE(tick("chkDesktopNotify")->isChecked());
    EXPECT_TRUE(tick("chkLoginStart")->isChecked());
    // The box is ticked because the entry exists, so this click unticks it; cancelling must then
    // not remove the file.
    tick("chkLoginStart")->click();
    click("btnCancel");
    EXPECT_TRUE(QFile::exists(entry)) << "cancel leaves the entry";

    open();
    // Again a click that unticks, this time confirmed, and the entry goes.
    tick("chkLoginStart")->click();
    click("btnSet");
    EXPECT_FALSE(QFile::exists(entry));
    // The environment belongs to the whole process, so the variable must not go on naming a folder
    // that is deleted with this test.
    qunsetenv("XDG_CONFIG_HOME");
}

TEST_F(PrefDialog, AChosenPictureShowsAtOnceAndAMissingOneBringsTheTitlesBackOverIt) {
    const QString picture = writePicture(QStringLiteral("blue.png"), Qt::blue);
    top.show();
    // The prompts hand out these answers in order: the first chooser returns the picture, the
    // second a null string, which stands for a cancelled one.
    prompts.texts = {picture, QString()};
    open();

    click("btnFileBg1");
    click("btnFileBg2");
    EXPECT_EQ(box("txtBg1")->text(), picture);
    EXPECT_EQ(box("txtBg2")->text(), ctx.settings.BgMini) << "a cancelled chooser leaves the box";
    ASSERT_EQ(prompts.fileChoosers.size(), 2);
    EXPECT_EQ(prompts.fileChoosers[0],
              (ScriptedPrompts::FileChooser{QStringLiteral("画像ファイル(*.jpg, *.jpeg, *.jpe, *.bmp)"),
                                            QStringLiteral("*.jpg;*.jpeg;*.jpe;*.bmp"), ctx.dataFolder}));
    click("btnSet");
    EXPECT_EQ(ctx.settings.BgMain, picture);
    // The main window has four titles and the small one three. Only the main window got a picture,
    // so the small one keeps its titles.
    EXPECT_FALSE(titlesShown(top, 4));
    EXPECT_TRUE(titlesShown(mini, 3));
    // Grabbing renders the window, so this checks what is painted and not merely which path is
    // stored.
    EXPECT_EQ(top.grab().toImage().pixelColor(2, 2), QColor(Qt::blue));

    // Set directly in the settings, so the next opening puts the missing path in the box and
    // confirming applies it.
    ctx.settings.BgMain = folder.filePath(QStringLiteral("missing.jpg"));
    open();
    click("btnSet");
    EXPECT_TRUE(titlesShown(top, 4));
    // The two effects are separate: the titles return, but the blue picture is not taken away,
    // since there is nothing to replace it.
    EXPECT_EQ(top.grab().toImage().pixelColor(2, 2), QColor(Qt::blue)) << "the picture shown stays";
}

TEST_F(PrefDialog, TheFileButtonsCheckTheTrimmedPathAndEverySoundRowChoosesAndPlaysItsOwnFile) {
    const QString picture = folder.filePath(QStringLiteral("bg.jpg"));
    // Opening for writing creates an empty file, which is enough here: the check asks whether the
    // path exists, not whether it holds a picture.
    QFile(picture).open(QIODevice::WriteOnly);
    // A space on either side would make the path a different file name; the message that the
    // picture exists proves that the check trims it.
    ctx.settings.BgMain = u' ' + picture + u' ';
    ctx.settings.BgMini = folder.filePath(QStringLiteral("none.jpg"));
    const QStringList sounds{QStringLiteral("/sounds/horn.mp3"), QStringLiteral("/sounds/dock.wav"),
                             QStringLiteral("/sounds/expedition.wav"), QStringLiteral("/sounds/build.mid")};
    // One answer for each of the four sound rows, in the order in which the loop below clicks
    // them.
    prompts.texts.assign(sounds.cbegin(), sounds.cend());
    open();

    click("btnChkBg1");
    click("btnChkBg2");
    EXPECT_EQ(prompts.shown, (QStringList{QStringLiteral("Norvane|指定の画像ファイルは存在します。"),
                                          QStringLiteral("Norvane|指定の画像ファイルは存在しません。")}));
    for (const char *row : {"Wav1", "Wav2", "Wav3", "Wav4"}) {
        // Builds the object names from the row, as in btnFileWav1 and btnChkWav1. The play button
        // follows its own chooser at once, so it must use the path in the box, which has not been
        // confirmed yet.
        click((QByteArray("btnFile") + row).constData());
        click((QByteArray("btnChk") + row).constData());
    }
    ASSERT_EQ(prompts.fileChoosers.size(), 4);
    EXPECT_EQ(prompts.fileChoosers.at(3).pattern, QStringLiteral("*.wav;*.mp3;*.mid;*.midi"));
    QStringList played;
    for (const QString &sound : sounds)
        played.append(QStringLiteral("play ") + sound);
    // The whole log is compared, so a sound played twice, in another order or by the picture
    // checks would fail here.
    EXPECT_EQ(effects.log, played);
}

// The rows' labels have no room for the category they serve, so their tool tips name it, by the
// name the category has now.
TEST_F(PrefDialog, EachCategorySoundRowNamesItsCategoryAsItIsNamedNow) {
    // Renamed before the opening, since the tool tips take the names as they are then. Sound row 2
    // belongs to category 0, row 3 to category 1 and row 4 to category 2.
    ctx.Categories[0].name = QStringLiteral("修理");
    open();
    // A different kind of control from each row, because the button for checking, the box and the
    // file button all carry the tip.
    const char *rows[] = {"btnChkWav2", "txtWav3", "btnFileWav4"};
    const QString names[] = {QStringLiteral("「修理」"), QStringLiteral("「遠征」"),
                             QStringLiteral("「建造」")};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(control<QWidget>(rows[i])->toolTip().contains(names[i])) << rows[i];
}

TEST_F(PrefDialog, EnteringABoxSelectsItsWholeTextSoThatTypingReplacesIt) {
    ctx.settings.BgMain = QStringLiteral("/p/bg1.jpg");
    ctx.settings.PortSSTP = QStringLiteral("9801");
    open();
    pref.activateWindow();
    // A widget gets the keyboard focus only in an active window, so without this wait the focus
    // changes below might do nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pref));
    ASSERT_TRUE(box("txtBg1")->selectedText().isEmpty());
    // Qt's line edit selects its text by itself when Tab brings the focus, but not for the mouse,
    // so this reason shows that the dialog does it.
    box("txtBg1")->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(box("txtBg1")->selectedText(), ctx.settings.BgMain);

    choosePage(3);
    combo("cboPort")->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    // Without the selection the typed digits would join the old "9801" instead of replacing it.
    QTest::keyClicks(combo("cboPort"), QStringLiteral("9821"));
    EXPECT_EQ(combo("cboPort")->currentText(), QStringLiteral("9821"));
}

TEST_F(PrefDialog, TypingRenamesTheSelectedCategoryAtOnceAndCancelKeepsTheNewName) {
    open();
    choosePage(1);
    list("lstCTG")->setCurrentRow(1);
    QLineEdit *name = box("txtCTG");
    ASSERT_EQ(name->text(), QStringLiteral("遠征"));

    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClick(name, Qt::Key_2);
    // Checked before any button is clicked: typing writes straight to the category, and the list
    // row follows.
    EXPECT_EQ(ctx.Categories[1].name, QStringLiteral("遠征2"));
    EXPECT_EQ(lines("lstCTG").at(1), QStringLiteral("遠征2"));
    // "遠征2" has three characters, which leaves room for nine of the fourteen letters, A to I; the
    // rest are refused one by one.
    QTest::keyClicks(name, QStringLiteral("ABCDEFGHIJKLMN"));
    EXPECT_EQ(ctx.Categories[1].name, QStringLiteral("遠征2ABCDEFGHI")) << "at most 12 characters typed";
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(ctx.Categories[1].name, QString()) << "an empty name is a name";
    QTest::keyClicks(name, QStringLiteral("Ensei"));

    // Cancel gives back settings but not category names: "Ensei" is still in the records that
    // outputCat writes next.
    click("btnCancel");
    ASSERT_TRUE(outputCat(ctx));
    QFile file(ctx.filePath(QStringLiteral("category2.dat")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // One line per category with tab-separated columns and a CRLF end, in the code page's bytes
    // and not in UTF-8.
    EXPECT_EQ(file.readAll(), toCodePage(u"1\t入渠\t0\r\n2\tEnsei\t1\r\n3\t建造\t2\r\n"));
}

// A name longer than the twelve characters the user may type shows whole, and typing can only
// shorten it.
TEST_F(PrefDialog, ALongerNameShowsWholeAndTypingCannotLengthenIt) {
    // Sixteen characters, put into the record directly and so past the limit on typing. It is the
    // fourth category, hence row 3.
    ctx.Categories.append({101, QStringLiteral("ABCDEFGHIJKLMNOP"), 3});
    open();
    choosePage(1);
    list("lstCTG")->setCurrentRow(3);
    QLineEdit *name = box("txtCTG");
    ASSERT_EQ(name->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));

    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClick(name, Qt::Key_Backspace);
    QTest::keyClick(name, Qt::Key_Backspace);
    // Two deletions leave fourteen characters, still above twelve, so none of the three letters is
    // accepted.
    QTest::keyClicks(name, QStringLiteral("XYZ"));
    EXPECT_EQ(ctx.Categories[3].name, QStringLiteral("ABCDEFGHIJKLMN"));
    // Shortening at the start keeps the cursor there.
    QTest::keyClick(name, Qt::Key_Home);
    // Fourteen less three is eleven, so there is room for one character: X goes in at the start,
    // and Y and Z are refused.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(name, Qt::Key_Delete);
    QTest::keyClicks(name, QStringLiteral("XYZ"));
    EXPECT_EQ(ctx.Categories[3].name, QStringLiteral("XDEFGHIJKLMN"));
}

// What reaches category2.dat must read back as the same names: no column breaks, no character the
// code page turns into "?".
TEST_F(PrefDialog, APastedNameKeepsToWhatTheFileCanHold) {
    open();
    choosePage(1);
    QLineEdit *name = box("txtCTG");
    name->selectAll();
    // The tab, the carriage return and the line feed each become one space, which is why the name
    // ends in two.
    QApplication::clipboard()->setText(QStringLiteral("任務\t2\r\n"));
    name->paste();
    EXPECT_EQ(ctx.Categories[0].name, QStringLiteral("任務 2  "));
    name->selectAll();
    // The ship has no place in the code page. It is dropped on its own, and the character before
    // it stays.
    QApplication::clipboard()->setText(QStringLiteral("艦🚢"));
    name->paste();
    EXPECT_EQ(ctx.Categories[0].name, QStringLiteral("艦")) << "the rest of the paste is kept";
    EXPECT_EQ(lines("lstCTG").at(0), QStringLiteral("艦"));
}

// The port is kept in norvane.ini as typed.
TEST_F(PrefDialog, ThePortBoxRefusesWhatTheSettingsFileCannotHold) {
    open();
    choosePage(3);
    QLineEdit *port = combo("cboPort")->lineEdit();
    port->selectAll();
    QTest::keyClicks(port, QStringLiteral("98"));
    // Sent as a key event that carries its text, because keyClicks is meant for characters with a
    // key of their own. The digits on either side show that the refusal does not disturb the
    // typing.
    QTest::sendKeyEvent(QTest::Click, port, Qt::Key_unknown, QStringLiteral("€"), Qt::NoModifier);
    QTest::keyClicks(port, QStringLiteral("21"));
    EXPECT_EQ(combo("cboPort")->currentText(), QStringLiteral("9821"));
}

TEST_F(PrefDialog, ANewCategoryGetsCode101AndTheListStartsAgainFromTheTop) {
    open();
    choosePage(1);
    list("lstCTG")->setCurrentRow(2);
    // The null string answers the first click as a cancelled prompt would, and the second click
    // gets a real name.
    prompts.texts = {QString(), QStringLiteral("任務")};

    click("cmgAddCTG");
    EXPECT_EQ(ctx.Categories.size(), 3) << "an empty answer adds nothing";
    EXPECT_EQ(list("lstCTG")->currentRow(), 2) << "and leaves the list alone";
    click("cmgAddCTG");
    // The three categories present have codes 1 to 3, yet the new one gets 101; its last field is
    // 3, the position after theirs.
    EXPECT_EQ(ctx.Categories.last(), (CategoryRecord{101, QStringLiteral("任務"), 3}));
    EXPECT_EQ(lines("lstCTG").last(), QStringLiteral("任務"));
    // Row 2 was selected, so the return to row 0 comes from the list being filled again, and the
    // name box follows it.
    EXPECT_EQ(list("lstCTG")->currentRow(), 0);
    EXPECT_EQ(box("txtCTG")->text(), QStringLiteral("入渠"));
    EXPECT_EQ(prompts.shown.last(),
              QStringLiteral("カテゴリの追加|新規登録するカテゴリ名を入力してください。"));
}

TEST_F(PrefDialog, TheSubCategoryPanelListsTheExpeditionsWithTheirDurations) {
    open();
    choosePage(1);
    // The second combo box switches between two panels of the same page: categories at 0,
    // sub-categories at 1.
    combo("cboCatMenu")->setCurrentIndex(1);
    EXPECT_TRUE(shows("fraSubCTG"));
    EXPECT_FALSE(shows("fraCTG"));
    EXPECT_EQ(combo("cboCTG")->count(), 3);
    EXPECT_TRUE(lines("lstEvent").isEmpty()) << "docking has no sub-categories";

    combo("cboCTG")->setCurrentIndex(1);
    // Expected names come from the context in its own order, so the test also fixes the order of
    // the list.
    QStringList expeditions;
    for (const SubCategoryRecord &s : std::as_const(ctx.SubCategories))
        expeditions.append(s.name);
    EXPECT_EQ(lines("lstEvent"), expeditions);
    EXPECT_EQ(list("lstEvent")->currentRow(), 0);
    EXPECT_EQ(details(), (QStringList{QStringLiteral("練習航海"), u"00"_qs, u"15"_qs, u"00"_qs}));
    list("lstEvent")->setCurrentRow(1);
    EXPECT_EQ(details(), (QStringList{QStringLiteral("長距離練習航海"), u"00"_qs, u"30"_qs, u"00"_qs}));

    // Building has no sub-categories either. With no row selected there is nothing to load, so the
    // boxes still show row 1 of the expeditions.
    combo("cboCTG")->setCurrentIndex(2);
    EXPECT_TRUE(lines("lstEvent").isEmpty());
    EXPECT_EQ(details().first(), QStringLiteral("長距離練習航海")) << "the boxes keep what they showed";
}

} // namespace
