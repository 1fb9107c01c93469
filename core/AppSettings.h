// The settings record: read from norvane.ini at start-up, edited in memory, written at shutdown.
#pragma once

#include <QString>

// The language of the windows: the desktop's, or one the user chose on the preferences' first page.
enum class DisplayLanguage : qint16 { Automatic, Japanese, English };

struct AppSettings {
    qint16 BootMode = 0;
    QString BgMain;
    QString BgMini;
    QString Wav1;
    QString Wav2;
    QString Wav3;
    QString Wav4;
    bool UseWav = true;
    bool AutoSet = true;
    bool SendDSCP = false;
    bool SendSSTP = false;
    QString PortSSTP;
    QString SstpMsg;
    bool OneMinuteEarly = false;
    // A desktop notification on completion; older settings files lack the key and mean on.
    bool DesktopNotify = true;
    // Takes effect at the next start; older settings files lack the key and mean automatic.
    DisplayLanguage Language = DisplayLanguage::Automatic;

    bool operator==(const AppSettings &) const = default;
};

// The main window's saved position, in twips; not part of AppSettings.
struct WindowPosition {
    qint16 left = 0;
    qint16 top = 0;

    bool operator==(const WindowPosition &) const = default;
};
