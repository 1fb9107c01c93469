// Answers the modal box that the code under test is about to open, from inside the box's own
// event loop. A failed assertion there only leaves the callback, and the box would wait for the
// user until ctest gives up; so the box is closed whenever the answer leaves it open, and a box
// that never showed up is a failure, closed as soon as it does.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

// reject() rather than close(): a message box without an escape button ignores being closed.
inline void closeModal(QWidget *modal) {
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
}

inline void closeModalWhenItShows(int triesLeft = 500) {
    if (QWidget *modal = QApplication::activeModalWidget())
        closeModal(modal);
    else if (triesLeft > 0)
        QTimer::singleShot(10, [triesLeft] { closeModalWhenItShows(triesLeft - 1); });
}

template <typename Box> void answerNextModal(std::function<void(Box *)> answer) {
    QTimer::singleShot(0, [answer = std::move(answer)] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *box = qobject_cast<Box *>(modal);
        if (!box) {
            ADD_FAILURE() << "the expected modal box is not the one open";
            return closeModalWhenItShows();
        }
        answer(box);
        if (QApplication::activeModalWidget() == modal) {
            ADD_FAILURE() << "the answer left the box open";
            closeModal(modal);
        }
    });
}

// Works the program's own dialog once it runs modally, from inside its own event loop, then
// closes it as its close box would unless the work closed it: the work may stop at any state of
// the dialog for the test to check. Set up before the call that opens the dialog; it waits for the
// dialog to show, so that events the test sends on the way cannot start it early.
class ModalWork final : public QObject {
  public:
    ModalWork(QDialog &dialog, std::function<void()> work)
        : QObject(&dialog), dialog_(dialog), work_(std::move(work)) {
        dialog.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Show) {
            dialog_.removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { run(); });
        }
        return false;
    }

  private:
    void run() {
        if (QApplication::activeModalWidget() == &dialog_)
            work_();
        else
            ADD_FAILURE() << dialog_.objectName().toStdString() << " showed, but not as the modal dialog";
        if (dialog_.isVisible())
            dialog_.reject();
        deleteLater();
    }

    QDialog &dialog_;
    std::function<void()> work_;
};

inline void workNextModal(QDialog &dialog, std::function<void()> work) {
    new ModalWork(dialog, std::move(work));
}
