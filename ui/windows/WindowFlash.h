// The flash at the end of a completion: the compact window while it is shown, otherwise the main
// window, even when that is hidden or minimised.
#pragma once

#include "ui/windows/FrmMini.h"

void flashVisibleWindow(FrmTop &top, FrmMini &mini);
