// The registration dialog "プリセットに登録": shows what the time entry dialog handed over and
// puts it on the preset button the user picks.
#pragma once

#include "data/AppContext.h"
#include "engine/PresetButtons.h"
#include "ui/parts/ModalDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

class FrmPriset : public ModalDialog {
    Q_OBJECT
  public:
    FrmPriset(AppContext &ctx, QWidget *parent);

    // Fills the dialog from the pending values and runs it; returns once it is hidden.
    void showPriset(const TimedEntry &pending);
    void clickPrisetMemory();

  signals:
    void presetsChanged();

  private:
    void buildLayout();

    AppContext &ctx_;
    TimedEntry pending_;

    QLabel *lblTime = nullptr;
    QLabel *lblCat = nullptr;
    QLabel *lblMemo = nullptr;
    QComboBox *cboPriset = nullptr;
    QPushButton *btnSetTime = nullptr;
    QPushButton *btnCancel = nullptr;
};
