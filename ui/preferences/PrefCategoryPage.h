// The preferences page "カテゴリ編集": renaming and adding categories on one panel, a read-only
// view of the sub-categories on the other. Changes reach the category table at once and stay even
// when the dialog is cancelled.
#pragma once

#include "data/AppContext.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>

class PrefCategoryPage : public QWidget {
    Q_OBJECT
  public:
    PrefCategoryPage(AppContext &ctx, QWidget *parent);

    // At every opening of the dialog: the panel choice and the category list anew.
    void fill();
    // The panel chosen in cboCatMenu; the sub-category panel is filled anew each time it shows.
    void choosePanel();

    void ReloadCat();
    void ClickCatList();
    void CTGWrite();
    void SetSubcat();
    void ClickEventList();

  private:
    void buildCategoryPanel();
    void buildSubCategoryPanel();
    void showCategoryName(const QString &name);
    void addCategory();

    AppContext &ctx_;
    QComboBox *cboCatMenu = nullptr;

    QWidget *fraCTG = nullptr;
    QListWidget *lstCTG = nullptr;
    QLineEdit *txtCTG = nullptr;

    QWidget *fraSubCTG = nullptr;
    QComboBox *cboCTG = nullptr;
    QListWidget *lstEvent = nullptr;
    QLineEdit *txtSubCatName = nullptr;
    QLineEdit *txtSubHH = nullptr;
    QLineEdit *txtSubMM = nullptr;
    QLineEdit *txtSubSS = nullptr;
};
