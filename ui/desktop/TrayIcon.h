// The notification-area icon: a tip that the program keeps current, a double click that shows or
// hides the window in use, and the menu m_pop with "表示", "キャンセル(&C)" and "終了(&X)".
#pragma once

#include <QMenu>
#include <QSystemTrayIcon>

class TrayIcon : public QObject {
    Q_OBJECT
  public:
    explicit TrayIcon(const QString &tip, QObject *parent = nullptr);

    // Qt's tray icon for X11 waits for a tray that comes later (the panel starts after the program
    // at login); elsewhere, as on Wayland without a tray, asking for one shows nothing and only
    // prints warnings.
    void SetTrayIcon();
    void remove() { icon_.hide(); }
    bool isShown() const { return icon_.isVisible(); }
    QString toolTip() const { return icon_.toolTip(); }
    void setToolTip(const QString &tip) { icon_.setToolTip(tip); }
    const QMenu &menu() const { return m_pop; }
    // The balloon beside the icon, where the desktop has no notification service.
    void showMessage(const QString &title, const QString &text) { icon_.showMessage(title, text); }

  signals:
    // The menu's "表示".
    void showWindowRequested();
    // A double click on the icon.
    void toggleWindowRequested();
    // The menu's "終了(&X)".
    void exitRequested();

  private:
    QSystemTrayIcon icon_;
    QMenu m_pop;
};
