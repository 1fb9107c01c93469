/*
 * Builds the rows and switches of the page and carries their values to and from PrefValues. fill
 * puts the values into the widgets, the user changes them there, and take copies them back; the
 * picture and sound tests work on the text in the boxes at that moment. The login switch goes its
 * own way: fill reads it from the autostart entry and applyLoginStart writes it there, so take
 * leaves it out.
 */
#include "ui/preferences/PrefGeneralPage.h"

#include "data/Categories.h"
#include "data/ProcedureScope.h"
#include "ui/desktop/Autostart.h"
#include "ui/parts/TextBoxes.h"
#include "ui/parts/WindowParts.h"
#include "ui/preferences/FilePathSet.h"

#include <QCoreApplication>

namespace {

// Rows are 22 pixels high, so a step of 24 leaves 2 between them: the picture rows lie at 20 and
// 44, the sound rows at 90, 114, 138 and 162.
constexpr int RowStep = 24;

} // namespace

PrefGeneralPage::PrefGeneralPage(AppContext &ctx, SoundPlayer &sound, QWidget *parent)
    : QWidget(parent), ctx_(ctx), sound_(sound) {
    makeHeading(this, {0, 0, 427, 18}, QCoreApplication::translate("PrefGeneralPage", " 背景画像ファイル"));
    const PathRow bg1 =
        addPathRow(20, QCoreApplication::translate("PrefGeneralPage", "一覧画面"),
                   QCoreApplication::translate("PrefGeneralPage", "確認"), QStringLiteral("Bg1"));
    const PathRow bg2 =
        addPathRow(20 + RowStep, QCoreApplication::translate("PrefGeneralPage", "コンパクト画面"),
                   QCoreApplication::translate("PrefGeneralPage", "確認"), QStringLiteral("Bg2"));
    txtBg1 = bg1.box;
    txtBg2 = bg2.box;
    for (const PathRow &row : {bg1, bg2}) {
        // row ends with the loop, so each slot keeps its own copy of the box pointer; the path is
        // read from the box at the click.
        connect(row.test, &QPushButton::clicked, this, [this, box = row.box] { checkPicture(box); });
        connect(row.choose, &QPushButton::clicked, this,
                [this, box = row.box] { FilePathSet(ctx_, box, FileKind::Picture); });
    }

    makeHeading(this, {0, 70, 427, 18}, QCoreApplication::translate("PrefGeneralPage", " 音声ファイル"));
    for (int i = 0; i < int(wavRows.size()); ++i) {
        const QString number = QString::number(i + 1);
        const PathRow row = addPathRow(
            90 + RowStep * i, QCoreApplication::translate("PrefGeneralPage", "音声ファイル") + number,
            QCoreApplication::translate("PrefGeneralPage", "再生"), QStringLiteral("Wav") + number);
        // The slots below look their row up in wavRows by index at the click, so the row has to be
        // stored there.
        wavRows[i] = row;
        connect(row.test, &QPushButton::clicked, this, [this, i] { sound_.PlayWav(wavRows[i].box->text()); });
        connect(row.choose, &QPushButton::clicked, this,
                [this, i] { FilePathSet(ctx_, wavRows[i].box, FileKind::Sound); });
    }

    chkAutoSet =
        makeCheckBox(this, QStringLiteral("chkAutoSet"), {0, 190, 427, 18},
                     QCoreApplication::translate("PrefGeneralPage", "演習/任務の更新時刻を自動的に設定する"));
    chkBeforeOne = makeCheckBox(
        this, QStringLiteral("chkBeforeOne"), {0, 210, 427, 18},
        QCoreApplication::translate("PrefGeneralPage", "入渠/遠征の場合は1分前に完了を知らせる"));
    // The desktop's switches sit beside the two of the time table, in the room the page has.
    chkDesktopNotify = makeCheckBox(this, QStringLiteral("chkDesktopNotify"), {300, 190, 127, 18},
                                    QCoreApplication::translate("PrefGeneralPage", "デスクトップ通知"));
    chkLoginStart = makeCheckBox(this, QStringLiteral("chkLoginStart"), {300, 210, 127, 18},
                                 QCoreApplication::translate("PrefGeneralPage", "ログイン時に起動"));
}

PrefGeneralPage::PathRow PrefGeneralPage::addPathRow(int top, const QString &label,
                                                     const QString &testCaption, const QString &suffix) {
    PathRow row;
    row.label = makeCaption(this, {}, {4, top, 100, 22}, label);
    // The suffix keeps the object names apart: Wav2 gives btnChkWav2, txtWav2 and btnFileWav2.
    row.test = makeButton(this, QStringLiteral("btnChk") + suffix, {104, top, 44, 22}, testCaption);
    row.box = makeTextBox(this, QStringLiteral("txt") + suffix, {152, top, 243, 22});
    // A path is picked with the last button of the row, not typed.
    row.box->setReadOnly(true);
    selectAllOnFocus(row.box);
    captionOf(row.label, row.box);
    row.choose =
        makeButton(this, QStringLiteral("btnFile") + suffix, {399, top, 28, 22}, QStringLiteral(".."));
    // The row's buttons are alike in every row: their names say which file they act on.
    row.test->setAccessibleName(
        QCoreApplication::translate("PrefGeneralPage", "%1を%2").arg(label, testCaption));
    row.choose->setAccessibleName(
        QCoreApplication::translate("PrefGeneralPage", "%1のファイルを選択").arg(label));
    return row;
}

void PrefGeneralPage::fill(const PrefValues &values) {
    txtBg1->setText(values.txtBg1);
    txtBg2->setText(values.txtBg2);
    // Listed in the order of wavRows, since the loop pairs the two by index.
    const std::array<QString, 4> wavs{values.txtWav1, values.txtWav2, values.txtWav3, values.txtWav4};
    for (int i = 0; i < int(wavRows.size()); ++i)
        wavRows[i].box->setText(wavs[i]);
    nameSoundRows();
    chkAutoSet->setChecked(values.chkAutoSet);
    chkBeforeOne->setChecked(values.chkBeforeOne);
    chkDesktopNotify->setChecked(values.chkDesktopNotify);
    chkLoginStart->setChecked(userAutostartEntry().exists());
}

void PrefGeneralPage::take(PrefValues &values) const {
    values.txtBg1 = txtBg1->text();
    values.txtBg2 = txtBg2->text();
    values.txtWav1 = wavRows[0].box->text();
    values.txtWav2 = wavRows[1].box->text();
    values.txtWav3 = wavRows[2].box->text();
    values.txtWav4 = wavRows[3].box->text();
    values.chkAutoSet = chkAutoSet->isChecked();
    values.chkBeforeOne = chkBeforeOne->isChecked();
    values.chkDesktopNotify = chkDesktopNotify->isChecked();
}

void PrefGeneralPage::applyLoginStart() {
    const AutostartEntry entry = userAutostartEntry();
    // The entry is written only when it differs from the switch: ticked without an entry creates
    // it, unticked with an entry removes it, and in the other two cases set is not called. The
    // message appears only when set returns false, and the switch then stays as the user left it.
    if (chkLoginStart->isChecked() != entry.exists() && !entry.set(chkLoginStart->isChecked()))
        ctx_.prompts.message(
            QCoreApplication::translate("PrefGeneralPage", "ログイン時の起動を設定できませんでした。"));
}

// The row's label has no room for the category's name, so the row tells it in a tool tip, by the
// name the category has now: the user may have renamed it.
void PrefGeneralPage::nameSoundRows() {
    wavRows[0].setToolTip(QCoreApplication::translate(
        "PrefGeneralPage",
        "予定完了時に鳴らす音です。下の3つのカテゴリは、そのファイルがあればそちらを鳴らします。"));
    // Row i belongs to category i: i = 2 is the third row, labelled 音声ファイル3, and names category 2.
    // Row 0 has its own text above because it belongs to no single category.
    for (int i = 1; i < int(wavRows.size()); ++i)
        wavRows[i].setToolTip(
            QCoreApplication::translate(
                "PrefGeneralPage",
                "カテゴリ「%1」の予定完了時に鳴らす音です。ファイルが無ければ音声ファイル1を鳴らします。")
                .arg(GetCategoryName(ctx_, i)));
}

// Checks the path now in the box, so a newly chosen picture can be tried before take copies it.
void PrefGeneralPage::checkPicture(QLineEdit *box) {
    const ProcedureScope procedure(ctx_, QStringLiteral("checkPicture"));
    ctx_.prompts.message(pictureCheckText(box->text()));
}
