#include "ui/desktop/TrayIcon.h"

#include <QCoreApplication>

TrayIcon::TrayIcon(const QString &tip, std::function<void()> toggleWindowInUse,
                   std::function<void()> exitProgram, QObject *parent)
    : QObject(parent), icon_(QIcon(QStringLiteral(":/icons/norvane.svg")), this) {
    m_pop.setTitle(QCoreApplication::translate("TrayIcon", "ポップアップ(&P)"));
    m_pop.addAction(QCoreApplication::translate("TrayIcon", "キャンセル(&C)")); // only closes the menu
    m_pop.addAction(QCoreApplication::translate("TrayIcon", "終了(&X)"), this, std::move(exitProgram));
    icon_.setToolTip(tip);
    icon_.setContextMenu(&m_pop);
    connect(&icon_, &QSystemTrayIcon::activated, this,
            [toggle = std::move(toggleWindowInUse)](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick)
                    toggle();
            });
}
