// The running program joins the desktop it runs on, through the services of desktop/.
#pragma once

class Program;

// Once the program has started: its completions notify the desktop while the preferences'
// "デスクトップ通知" is on, its files are written before every sleep, and a later start brings its
// window forward.
void joinDesktop(Program &program);
