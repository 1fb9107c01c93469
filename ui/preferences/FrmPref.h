// The preferences dialog "設定 - Norvane": four pages chosen at its top, "設定" to take them into
// the settings and show the pictures at once, "キャンセル" (or Esc) to leave the settings as they
// were. Created on first use and kept; every opening refills it.
#pragma once

#include "ui/parts/FixedWindow.h"
#include "ui/preferences/LanguageRow.h"
#include "ui/preferences/PrefCategoryPage.h"
#include "ui/preferences/PrefGeneralPage.h"
#include "ui/preferences/PrefSstpPage.h"
#include "ui/preferences/PrefZMemoPage.h"

#include <QComboBox>
#include <QDialog>
#include <array>

class FrmPref : public QDialog {
    Q_OBJECT
  public:
    // top and mini are the windows whose pictures "設定" applies.
    FrmPref(AppContext &ctx, SoundPlayer &sound, FixedWindow &top, FixedWindow &mini);

    // Refills the dialog and runs it modally over the window shown; returns once it is hidden.
    void showPref();
    // What every opening shows: the first page, the settings and the category table.
    void preparePref();
    void VisiblePref();
    void setPref();

  signals:
    // After "設定": the category names may have changed, for the lists of other windows.
    void categoriesChanged();

  private:
    AppContext &ctx_;
    FixedWindow &top_;
    FixedWindow &mini_;
    QComboBox *cboTarget = nullptr;
    PrefGeneralPage *general_ = nullptr;
    PrefCategoryPage *categories_ = nullptr;
    PrefZMemoPage *zmemo_ = nullptr;
    PrefSstpPage *sstp_ = nullptr;
    std::array<QWidget *, 4> pages_{};
    LanguageRow *language_ = nullptr;
};
