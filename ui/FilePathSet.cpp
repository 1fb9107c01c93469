/*
 * Lets the user pick a file for a box; an empty answer changes nothing.
 */
#include "ui/FilePathSet.h"

void FilePathSet(AppContext &ctx, QLineEdit *box, FileKind kind) {
    ctx.CurrentProcName = QStringLiteral("FilePathSet");
    const QString path = ShowOpenDialog(ctx, openFileFilter(kind), ctx.programFolder);
    if (!path.isEmpty())
        box->setText(path);
}
