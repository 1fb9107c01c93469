// The preferences page "一般": the background pictures, the sound files (the first for every
// completion, the other three for the categories 1 to 3) and four switches.
#pragma once

#include "app/Preferences.h"
#include "engine/SoundPlayer.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

class PrefGeneralPage : public QWidget {
    Q_OBJECT
  public:
    PrefGeneralPage(AppContext &ctx, SoundPlayer &sound, QWidget *parent);

    void fill(const PrefValues &values);
    void take(PrefValues &values) const;
    // "ログイン時に起動" is the autostart entry itself, not a setting: "設定" writes or removes it.
    void applyLoginStart();

  private:
    // A row reads: its label, the "確認" or "再生" button, the read-only path box and "..".
    struct PathRow {
        QLabel *label = nullptr;
        QPushButton *test = nullptr;
        QLineEdit *box = nullptr;
        QPushButton *choose = nullptr;

        void setToolTip(const QString &text) const {
            for (QWidget *part : std::initializer_list<QWidget *>{label, test, box, choose})
                part->setToolTip(text);
        }
    };
    PathRow addPathRow(int top, const QString &label, const QString &testCaption, const QString &suffix);

    void nameSoundRows();
    void checkPicture(QLineEdit *box);

    AppContext &ctx_;
    SoundPlayer &sound_;
    QLineEdit *txtBg1 = nullptr;
    QLineEdit *txtBg2 = nullptr;
    std::array<PathRow, 4> wavRows{};
    QCheckBox *chkAutoSet = nullptr;
    QCheckBox *chkBeforeOne = nullptr;
    QCheckBox *chkDesktopNotify = nullptr;
    QCheckBox *chkLoginStart = nullptr;
};
