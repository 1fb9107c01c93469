// The process's whole life: the application object with its fatal-error guard, the program with
// the real clock, dialogs and sound, start-up and the event loop.
#pragma once

#include <functional>

class Clock;

// beforeStartUp runs once the application object exists, just before start-up (the start-up
// benchmark hooks in there). clock, when given, replaces the system's (a process test sets it
// forward instead of waiting).
int runNorvane(int argc, char **argv, const std::function<void()> &beforeStartUp = {},
               Clock *clock = nullptr);
