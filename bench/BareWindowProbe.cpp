// The yardstick of the start-up benchmark: a bare Qt program that shows one widget.
#include "QuitOnFirstExpose.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QuitOnFirstExpose quitter;
    QLabel label(QStringLiteral("Norvane"));
    label.show();
    return app.exec();
}
