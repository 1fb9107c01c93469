// The compact window: one entry at a time with its countdown, stepping, deletion of a completed
// entry and the sound switch. It and the main window take turns: exactly one is shown.
#pragma once

#include "ui/FrmTop.h"

class FrmMini : public FixedWindow {
    Q_OBJECT
  public:
    // Binds the main window's compact-window button to miniSize.
    FrmMini(AppContext &ctx, Completion &completion, FrmTop &top, QWidget *parent = nullptr);

    void miniSize();
    void fullSize();
    void showminiRec(qint32 index);
    void setMiniRecPos(qint32 index);
    void miniPrev();
    void miniNext();
    void miniDel();
    void viewTimeMiniRealTime();
    // Timer1: the countdown, then the server-time entries.
    void tick();

    void setSoundBox(bool on) { chkWav->setChecked(on); }
    bool soundBoxChecked() const { return chkWav->isChecked(); }

    // The table index of the entry shown; checked against the table before every use, since
    // the table changes under it.
    qint32 MiniRecIndex = 0;

  signals:
    // btnSet: the user asks for the preferences dialog.
    void preferencesRequested();

  private:
    void buildLayout();
    void connectControls();
    bool namesEntry(qint32 index) const { return index >= 0 && index < ctx_.TimeTable.size(); }

    AppContext &ctx_;
    Completion &completion_;
    FrmTop &top_;
    QTimer Timer1;
    // Where the completion time and the category may widen to show a long text whole.
    QRect valueRoom_;

    QLabel *lblTime = nullptr;
    QLabel *lblEst = nullptr;
    QLabel *lblCat = nullptr;
    QLabel *lblMemo = nullptr;
    QLabel *lblPage = nullptr;
    ClickableLabel *lblTitle4 = nullptr;
    QCheckBox *chkWav = nullptr;
    QToolButton *btnSet = nullptr;
    QToolButton *Command4 = nullptr;
    QToolButton *btnPrev = nullptr;
    QToolButton *btnNext = nullptr;
    QToolButton *btnOK = nullptr;
};
