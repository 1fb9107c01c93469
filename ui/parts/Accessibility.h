// What a screen reader gets from the program's own windows: windows as windows with their titles,
// without the controls that another control already presents, and results read out when they come.
#pragma once

#include <QWidget>

// The windows (the main, compact, calculator and counter windows) as role Window with their
// titles; called by each such window, installs once.
void presentAsWindows();
// The widget's parent leaves it out of the tree (a row's labels, which their table presents).
void leaveUnlisted(QWidget *widget);
// A result shown in widget is read out at once, not only when the user goes to it.
void announce(QWidget *widget);
