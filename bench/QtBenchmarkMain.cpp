// The main of the benchmarks that need a Qt application (windows, media players); without a
// display they run on the offscreen platform.
#include "QtBenchmarkMain.h"

#include <QApplication>
#include <vector>

namespace {

std::vector<std::function<void()>> &teardowns() {
    static std::vector<std::function<void()>> all;
    return all;
}

} // namespace

void atBenchmarksEnd(std::function<void()> teardown) {
    teardowns().push_back(std::move(teardown));
}

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto &teardown : teardowns())
        teardown();
    return 0;
}
