// Every question the program asks the user goes through this seam; the windows supply the real
// dialogs and tests answer from a script.
#pragma once

#include <QString>

inline const QString DefaultTitle = QStringLiteral("Norvane");

class Prompts {
  public:
    virtual ~Prompts() = default;

    // A message box with an OK button.
    virtual void message(const QString &text, const QString &title = DefaultTitle) = 0;
    // Yes/No; true for Yes.
    virtual bool askYesNo(const QString &text, const QString &title = DefaultTitle) = 0;
    // OK/Cancel; true for OK.
    virtual bool askOkCancel(const QString &text, const QString &title = DefaultTitle) = 0;
    // An input box; the typed text, or empty when cancelled.
    virtual QString inputBox(const QString &prompt, const QString &title, const QString &defaultText) = 0;
    // An open-file chooser over existing files; the full path, or empty when cancelled.
    virtual QString chooseFile(const QString &filterDescription, const QString &pattern,
                               const QString &initialFolder) = 0;
};
