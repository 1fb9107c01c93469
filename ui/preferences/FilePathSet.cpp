#include "ui/preferences/FilePathSet.h"

void FilePathSet(AppContext &ctx, QLineEdit *box, FileKind kind) {
    ctx.CurrentProcName = QStringLiteral("FilePathSet");
    const QString path = ShowOpenDialog(ctx, openFileFilter(kind), ctx.dataFolder);
    if (!path.isEmpty())
        box->setText(path);
}
