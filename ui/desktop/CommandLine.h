// The program's own options, read before the application object exists: "--help" and
// "--version" are answered on standard output and a wrong option on standard error, all without
// a display; under Wayland the platform is chosen so that the program may place its own windows.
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

// Qt's own options (-platform and the like) are left to Qt once their form is checked; anything
// else unknown ends the process with status 1.
CommandLine readCommandLine(int argc, char **argv, std::ostream &out, std::ostream &err);

// A Wayland session lets no program place its windows, so the saved positions and the compact
// window's place would be ignored: unless the user chose a platform, XWayland is used, and
// Wayland itself where XWayland is missing (no DISPLAY) or fails.
void preferXWayland(int argc, char **argv);
