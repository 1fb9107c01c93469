// "表示言語" of the page "一般": 自動 / 日本語 / English, taking effect at the next start. It sits
// in the dialog's top row beside the page chooser, the room the page itself has no more of, and
// shows with the page.
#pragma once

#include "core/AppSettings.h"

#include <QComboBox>
#include <QWidget>

class LanguageRow : public QWidget {
  public:
    explicit LanguageRow(QWidget *parent);

    void fill(DisplayLanguage language);
    DisplayLanguage chosen() const;

  private:
    QComboBox *cboLanguage = nullptr;
};
