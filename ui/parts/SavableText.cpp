#include "ui/parts/SavableText.h"

#include "core/CodePage.h"
#include "core/DataText.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>
#include <QToolTip>
#include <QValidator>

namespace {

constexpr int NoteShownMs = 3000;

// A tool tip of its own: Qt's hides at the release of the very key that typed the character.
class RefusalNote final : public QLabel {
  public:
    explicit RefusalNote(QLineEdit *box)
        : QLabel(QCoreApplication::translate("SavableText", "この文字は保存できません。"), box, Qt::ToolTip) {
        setObjectName(QStringLiteral("refusalNote"));
        setPalette(QToolTip::palette());
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setAutoFillBackground(true);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setMargin(2);
        hideLater_.setSingleShot(true);
        hideLater_.setInterval(NoteShownMs);
        connect(&hideLater_, &QTimer::timeout, this, &QWidget::hide);
    }

    // Under the box, where its cursor stands.
    void showAtCursor(const QLineEdit &box) {
        const int cursorX = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        adjustSize();
        move(box.mapToGlobal(QPoint(cursorX, box.height())));
        show();
        hideLater_.start();
    }

  private:
    QTimer hideLater_;
};

// The characters of text[from, to) that the code page lacks leave it, and the cursor moves with
// the text after them. True when one left.
bool dropUnsavable(QString &text, qsizetype from, qsizetype to, int &cursor) {
    QString kept;
    for (qsizetype i = from; i < to;) {
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < to && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView character = QStringView(text).sliced(i, length);
        if (codePageHolds(character))
            kept += character;
        else if (i < cursor)
            cursor -= int(length);
        i += length;
    }
    const bool dropped = kept.size() < to - from;
    text.replace(from, to - from, kept);
    return dropped;
}

class SavableTextValidator final : public QValidator {
  public:
    explicit SavableTextValidator(QLineEdit *box) : QValidator(box), box_(box), previous_(box->text()) {}

    // The line edit takes over a text changed here, with the cursor where it was put.
    State validate(QString &input, int &cursor) const override {
        input = savableText(input);
        // Until the user changes the text, it is the program's, shown as it was set. After that
        // only what the user typed or pasted is looked at: the part where the text changed.
        if (box_->isModified()) {
            qsizetype from = 0, tail = 0;
            const qsizetype common = std::min(previous_.size(), input.size());
            while (from < common && previous_[from] == input[from])
                ++from;
            while (tail < common - from &&
                   previous_[previous_.size() - 1 - tail] == input[input.size() - 1 - tail])
                ++tail;
            qsizetype to = input.size() - tail;
            // The halves of a character beyond the code page's plane stay together.
            if (from > 0 && input[from - 1].isHighSurrogate())
                --from;
            if (to < input.size() && input[to].isLowSurrogate())
                ++to;
            if (dropUnsavable(input, from, to, cursor))
                note().showAtCursor(*box_);
        }
        previous_ = input;
        return Acceptable;
    }

  private:
    RefusalNote &note() const {
        if (!note_)
            note_ = new RefusalNote(box_);
        return *note_;
    }

    QLineEdit *box_;
    mutable QString previous_;
    mutable RefusalNote *note_ = nullptr;
};

} // namespace

void keepTextSavable(QLineEdit *box) {
    box->setValidator(new SavableTextValidator(box));
}
