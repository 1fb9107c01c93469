// "ログイン時に起動": an XDG autostart entry (~/.config/autostart/ID.desktop) that starts the
// program hidden in the tray at login.
#pragma once

#include <QString>

struct AutostartEntry {
    QString configFolder; // $XDG_CONFIG_HOME, ~/.config unless set
    QString desktopId;    // the desktop file's name without ".desktop"
    QString executable;

    QString path() const;
    bool exists() const;
    // Writes or removes the entry; true when the file is as asked afterwards.
    bool set(bool startAtLogin) const;
};

// The entry of this program for this user.
AutostartEntry userAutostartEntry();

// A string value of a desktop entry, with its escapes.
QString desktopStringValue(const QString &text);

// The Exec line's program argument, quoted as desktop entries require and escaped as their
// string values require.
QString desktopExecArgument(const QString &program);
