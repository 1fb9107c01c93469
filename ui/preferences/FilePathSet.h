// The file buttons beside the path boxes.
#pragma once

#include "app/OpenDialog.h"

#include <QLineEdit>

// Offers the files of kind, starting in the data folder; the chosen path becomes the box's text,
// and a cancel leaves the box as it was.
void FilePathSet(AppContext &ctx, QLineEdit *box, FileKind kind);
