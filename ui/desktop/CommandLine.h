// The program's own options, read before the application object exists: "--help" and
// "--version" are answered on standard output without a display, and under Wayland the platform
// is chosen so that the program may place its own windows.
#pragma once

#include <QString>
#include <optional>
#include <ostream>

struct CommandLine {
    // Start hidden in the tray (the autostart entry asks for it).
    bool minimized = false;
    // Set when an option was answered here and the process ends with this code.
    std::optional<int> exitCode;
};

// Qt's own options (-platform and the like) are left to Qt.
CommandLine readCommandLine(int argc, char **argv, std::ostream &out);

// A Wayland session lets no program place its windows, so the saved positions and the compact
// window's place would be ignored: unless the user chose a platform, XWayland is used, and
// Wayland itself only where XWayland is missing.
void preferXWayland(int argc, char **argv);
