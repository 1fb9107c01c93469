// The preferences page "伺か連携": the SSTP switch, the port, the script template and the test
// send.
#pragma once

#include "app/Preferences.h"
#include "ui/preferences/PrefExchangePage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

class PrefSstpPage : public PrefExchangePage {
    Q_OBJECT
  public:
    PrefSstpPage(AppContext &ctx, QWidget *parent);

    // Also empties the reply of the last test.
    void fill(const PrefValues &values);
    void take(PrefValues &values) const;

  private:
    void sendTest();

    QComboBox *cboPort = nullptr;
    QLineEdit *txtSendMes = nullptr;
    QPushButton *cmdSendSSTP = nullptr;
};
