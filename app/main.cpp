/*
 * Shows one label and runs until its window is closed.
 */
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Norvane - 20140702版"));
    label.show();
    return app.exec();
}
