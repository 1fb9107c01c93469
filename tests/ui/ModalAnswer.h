// Answers the modal box that the code under test is about to open, from inside the box's own
// event loop. A failed assertion there only leaves the callback, and the box would wait for the
// user until ctest gives up; so the box is closed whenever the answer leaves it open, and a box
// that never showed up is a failure, closed as soon as it does.
#pragma once

#include <QApplication>
#include <QDialog>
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
