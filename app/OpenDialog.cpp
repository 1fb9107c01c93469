/*
 * Supplies the filter entry for each kind of file and passes the open-file question to the prompts
 * seam, so no dialog is built here.
 */
#include "app/OpenDialog.h"

#include "data/ProcedureScope.h"

#include <QCoreApplication>

OpenFileFilter openFileFilter(FileKind kind) {
    switch (kind) {
    case FileKind::Picture:
        // The description is translated for display; the pattern is matched against file names and
        // must stay the same in every language.
        return {QCoreApplication::translate("OpenDialog", "画像ファイル(*.jpg, *.jpeg, *.jpe, *.bmp)"),
                QStringLiteral("*.jpg;*.jpeg;*.jpe;*.bmp")};
    case FileKind::Sound:
        return {QCoreApplication::translate("OpenDialog", "音声ファイル(*.wav, *.mp3, *.mid, *.midi)"),
                QStringLiteral("*.wav;*.mp3;*.mid;*.midi")};
    case FileKind::Any:
        // Leaves the switch for the catch-all filter below it.
        break;
    }
    return {QCoreApplication::translate("OpenDialog", "すべてのファイル(*.*)"), QStringLiteral("*.*")};
}

QString ShowOpenDialog(AppContext &ctx, const OpenFileFilter &filter, const QString &initialFolder) {
    const ProcedureScope procedure(ctx, QStringLiteral("ShowOpenDialog"));
    return ctx.prompts.chooseFile(filter.description, filter.pattern, initialFolder);
}
