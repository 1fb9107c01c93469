// The notification-area icon: the title as its tip, a double click that shows or hides the window
// in use, and the menu m_pop with "キャンセル(&C)" and "終了(&X)".
#pragma once

#include <QMenu>
#include <QSystemTrayIcon>
#include <functional>

class TrayIcon : public QObject {
  public:
    TrayIcon(const QString &tip, std::function<void()> toggleWindowInUse, std::function<void()> exitProgram,
             QObject *parent = nullptr);

    void SetTrayIcon() { icon_.show(); }
    void remove() { icon_.hide(); }
    bool isShown() const { return icon_.isVisible(); }
    QString toolTip() const { return icon_.toolTip(); }
    const QMenu &menu() const { return m_pop; }
    // The balloon beside the icon, where the desktop has no notification service.
    void showMessage(const QString &title, const QString &text) { icon_.showMessage(title, text); }

  private:
    QSystemTrayIcon icon_;
    QMenu m_pop;
};
