// The compact window: one entry at a time with its countdown, stepping, deletion of a completed
// entry and the sound switch. It and the main window take turns: exactly one is shown.
#pragma once

#include "ui/windows/FrmTop.h"

class FrmMini : public FixedWindow {
    Q_OBJECT
  public:
    // Draws what the scheduler tells it; its entry completes right after the main window's rows.
    FrmMini(AppContext &ctx, Scheduler &scheduler, QWidget *parent = nullptr);

    // Instead of the main window: the first entry, at the main window's place.
    void miniSize(QPoint at);
    void showminiRec(qint32 index);
    void setMiniRecPos(qint32 index);
    void miniPrev();
    void miniNext();
    void miniDel();
    // The countdown and the delete button, on every turn of the second.
    void viewTimeMiniRealTime();

    // The program sets the box itself; the setting is not written back.
    void setSoundBox(bool on);
    bool soundBoxChecked() const { return chkWav->isChecked(); }

    // The table index of the entry shown now. The window holds the entry itself, which it
    // follows through sorts; when the entry leaves the table, the one that took its place is
    // shown. Without an entry it is the index where one would be shown (-1 after the last was
    // deleted), checked against the table before every use.
    qint32 MiniRecIndex() const;
    void setMiniRecIndex(qint32 index);

  signals:
    // btnSet: the user asks for the preferences dialog.
    void preferencesRequested();
    // Command4: the user asks for the main window.
    void fullSizeRequested();

  private:
    void buildLayout();
    void connectControls();
    void buildKeys();
    bool namesEntry(qint32 index) const { return index >= 0 && index < ctx_.TimeTable.size(); }
    void followTable();

    AppContext &ctx_;
    Scheduler &scheduler_;
    // Where the completion time and the category may widen to show a long text whole.
    QRect valueRoom_;
    EntryId shown_ = NoEntry;
    qint32 shownIndex_ = 0;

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
