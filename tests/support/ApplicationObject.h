// A thread's event loop runs only beside an application object, as in the program: a test of work
// on a background thread holds one for its length.
#pragma once

#include <QCoreApplication>

class ApplicationObject {
  public:
    ApplicationObject() : app_(argc_, argv_) {}

  private:
    int argc_ = 1;
    char name_[6] = "tests";
    char *argv_[1] = {name_};
    QCoreApplication app_;
};
