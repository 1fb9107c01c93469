// The file buttons' open-file chooser: its filter entries and the question through the prompts
// seam.
#pragma once

#include "data/AppContext.h"

enum class FileKind { Picture, Sound, Any };

struct OpenFileFilter {
    QString description;
    QString pattern;

    bool operator==(const OpenFileFilter &) const = default;
};

OpenFileFilter openFileFilter(FileKind kind);

// Existing files only, starting in initialFolder; the full path, or empty when cancelled.
QString ShowOpenDialog(AppContext &ctx, const OpenFileFilter &filter, const QString &initialFolder);
