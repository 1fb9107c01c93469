// The preferences page "ZMemo連携": the DSCP switch, the scan for scripts and the test send.
#pragma once

#include "app/Preferences.h"
#include "ui/preferences/PrefExchangePage.h"

#include <QListWidget>
#include <QPushButton>

class PrefZMemoPage : public PrefExchangePage {
    Q_OBJECT
  public:
    PrefZMemoPage(AppContext &ctx, QWidget *parent);

    // The script list and the reply stay from the last scan or test until the program ends.
    void fill(const PrefValues &values);
    void take(PrefValues &values) const;

  private:
    void scanScripts();
    void sendTest();

    QListWidget *lstScript = nullptr;
    QPushButton *cmdScan = nullptr;
    QPushButton *cmdSendTest = nullptr;
};
