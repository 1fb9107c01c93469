// The real program with one event handler of the test's own, which fails with an exception as
// soon as a byte arrives on standard input: the way to reach the fatal-error route of a running
// program from outside. Everything else is the program as shipped.
#include "ui/ProgramMain.h"

#include <QSocketNotifier>

#include <memory>
#include <stdexcept>
#include <unistd.h>

int main(int argc, char **argv) {
    std::unique_ptr<QSocketNotifier> input;
    return runNorvane(argc, argv, [&] {
        input = std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(input.get(), &QSocketNotifier::activated, [&] {
            input->setEnabled(false);
            throw std::runtime_error("a handler failed");
        });
    });
}
