// Each test keeps its named mutexes in a runtime folder of its own, so parallel tests and a
// real desktop session never see each other's outside programs.
#pragma once

#include <QTemporaryDir>
#include <cstdlib>

class RuntimeFolder {
  public:
    RuntimeFolder() { setenv("XDG_RUNTIME_DIR", dir_.path().toLocal8Bit().constData(), 1); }
    ~RuntimeFolder() { unsetenv("XDG_RUNTIME_DIR"); }

  private:
    QTemporaryDir dir_;
};
