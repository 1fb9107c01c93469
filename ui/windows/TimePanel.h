// The main window's date-time editor fraTime: six boxes for year, month, day, hour, minute and
// second, "設定" to store and "X" to close. It only shows and reports; FrmTop decides.
#pragma once

#include "engine/TopEditing.h"

#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <array>

class TimePanel : public QFrame {
    Q_OBJECT
  public:
    explicit TimePanel(QWidget *parent);

    DateTimeTexts texts() const;
    void setTexts(const DateTimeTexts &texts);
    void setStoreEnabled(bool enabled) { btnTime->setEnabled(enabled); }
    // The boxes and the two buttons in reading order.
    QList<QWidget *> tabStops() const {
        return {txtYYYY, txtMonth, txtDD, txtHH, txtMM, txtSS, btnTime, btnTimeClose};
    }

  signals:
    void textsChanged();
    void storeClicked();
    void closeClicked();

  protected:
    // A click between the boxes stays in the panel: on the window behind, it would end the
    // selection and close the panel under the user's hand.
    void mousePressEvent(QMouseEvent *event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent *event) override { event->accept(); }
    // Enter stores as "設定" does (while it may), Escape closes as "X" does.
    void keyPressEvent(QKeyEvent *event) override;

  private:
    QLineEdit *addBox(const QString &name, QRect geometry, int maxLength, const QString &unitName, int unitX,
                      const QString &unit);

    QLineEdit *txtYYYY = nullptr;
    QLineEdit *txtMonth = nullptr;
    QLineEdit *txtDD = nullptr;
    QLineEdit *txtHH = nullptr;
    QLineEdit *txtMM = nullptr;
    QLineEdit *txtSS = nullptr;
    QPushButton *btnTime = nullptr;
    QPushButton *btnTimeClose = nullptr;
};
