// The running program joins the desktop it runs on, through the services of desktop/.
#pragma once

class Program;

// Once the program has started: its completions notify the desktop while the preferences'
// "デスクトップ通知" is on, and its files are written before every sleep.
void joinDesktop(Program &program);
