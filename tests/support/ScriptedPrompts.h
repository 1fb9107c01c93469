// Answers every prompt from a script and records what the program said, in order.
#pragma once

#include "core/Prompts.h"

#include <QStringList>
#include <deque>
#include <functional>

// Replies come from the front of two queues that the test fills: askYesNo and askOkCancel share
// answers, inputBox and chooseFile share texts, so entries must be queued in the order the prompts
// will come. Each prompt is recorded in shown before its reply is taken. An empty queue replies
// false or an empty string.
class ScriptedPrompts final : public Prompts {
  public:
    void message(const QString &text, const QString &title) override { shown.append(title + u'|' + text); }
    bool askYesNo(const QString &text, const QString &title) override {
        shown.append(title + u'|' + text);
        // Runs before the answer is taken, so the callback can still queue the answer to this very
        // question.
        if (whileAsking)
            whileAsking();
        return nextBool();
    }
    bool askOkCancel(const QString &text, const QString &title) override {
        shown.append(title + u'|' + text);
        return nextBool();
    }
    QString inputBox(const QString &prompt, const QString &title, const QString &) override {
        shown.append(title + u'|' + prompt);
        return nextText();
    }
    QString chooseFile(const QString &description, const QString &pattern, const QString &folder) override {
        shown.append(description);
        fileChoosers.append({description, pattern, folder});
        return nextText();
    }

    // Texts of the messages shown, without their titles.
    QStringList messages() const {
        QStringList texts;
        // Keeps everything after the first bar, so "Title|a|b" gives "a|b". An entry from
        // chooseFile is recorded without a title, so a description with no bar gives an empty
        // string.
        for (const QString &s : shown)
            texts.append(s.section(u'|', 1));
        return texts;
    }

    struct FileChooser {
        QString description;
        QString pattern;
        QString initialFolder;
        bool operator==(const FileChooser &) const = default;
    };

    QStringList shown;
    QList<FileChooser> fileChoosers;
    std::deque<bool> answers;
    std::deque<QString> texts;
    // What happens while a question is open: a real message box runs the ticks meanwhile.
    std::function<void()> whileAsking;

  private:
    bool nextBool() {
        if (answers.empty())
            return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    QString nextText() {
        if (texts.empty())
            return {};
        QString t = texts.front();
        texts.pop_front();
        return t;
    }
};
