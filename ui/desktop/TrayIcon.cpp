#include "ui/desktop/TrayIcon.h"

#include <QCoreApplication>
#include <QGuiApplication>

TrayIcon::TrayIcon(const QString &tip, QObject *parent)
    : QObject(parent), icon_(QIcon(QStringLiteral(":/icons/norvane.svg")), this) {
    m_pop.setTitle(QCoreApplication::translate("TrayIcon", "ポップアップ(&P)"));
    // A single click on the icon does nothing on most desktops, and a double click hides a window
    // that is shown: the menu's first item always brings the window to the user.
    m_pop.addAction(QCoreApplication::translate("TrayIcon", "表示"), this, &TrayIcon::showWindowRequested);
    m_pop.addAction(QCoreApplication::translate("TrayIcon", "キャンセル(&C)")); // only closes the menu
    m_pop.addAction(QCoreApplication::translate("TrayIcon", "終了(&X)"), this, &TrayIcon::exitRequested);
    icon_.setToolTip(tip);
    icon_.setContextMenu(&m_pop);
    connect(&icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            emit toggleWindowRequested();
    });
}

void TrayIcon::SetTrayIcon() {
    if (QSystemTrayIcon::isSystemTrayAvailable() || QGuiApplication::platformName() == u"xcb")
        icon_.show();
}
