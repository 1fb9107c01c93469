/*
 * Puts the path picked in the open dialog into the box; an empty path changes nothing.
 */
#include "ui/preferences/FilePathSet.h"

#include "data/ProcedureScope.h"

void FilePathSet(AppContext &ctx, QLineEdit *box, FileKind kind) {
    const ProcedureScope procedure(ctx, QStringLiteral("FilePathSet"));
    const QString path = ShowOpenDialog(ctx, openFileFilter(kind), ctx.dataFolder);
    if (!path.isEmpty())
        box->setText(path);
}
