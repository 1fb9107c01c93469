// The real program on a clock that a test sets forward instead of waiting: the system's clock
// plus the seconds written in the file that NORVANE_TEST_CLOCK_SHIFT names, read at every look.
// Everything else is the program as shipped.
#include "core/Clock.h"
#include "ui/ProgramMain.h"

#include <QFile>

namespace {

class ShiftedClock final : public Clock {
  public:
    explicit ShiftedClock(QString shiftFile) : shiftFile_(std::move(shiftFile)) {}

    LocalDateTime now() const override {
        QFile file(shiftFile_);
        const qint64 shift = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
        return system_.now().addWallSeconds(shift);
    }

  private:
    QString shiftFile_;
    SystemClock system_;
};

} // namespace

int main(int argc, char **argv) {
    ShiftedClock clock(qEnvironmentVariable("NORVANE_TEST_CLOCK_SHIFT"));
    return runNorvane(argc, argv, {}, &clock);
}
