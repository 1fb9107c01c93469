// The real prompts: Qt's message boxes, input dialog and file chooser.
#pragma once

#include "core/Prompts.h"

class DialogPrompts final : public Prompts {
  public:
    void message(const QString &text, const QString &title) override;
    bool askYesNo(const QString &text, const QString &title) override;
    bool askOkCancel(const QString &text, const QString &title) override;
    // Cancel gives a null string; isEmpty() cannot tell it from an emptied box that was accepted.
    QString inputBox(const QString &prompt, const QString &title, const QString &defaultText) override;
    // Semicolons separate the patterns: "*.wav;*.ogg" reaches Qt as "*.wav *.ogg". Cancel gives a
    // null string.
    QString chooseFile(const QString &filterDescription, const QString &pattern,
                       const QString &initialFolder) override;
};
