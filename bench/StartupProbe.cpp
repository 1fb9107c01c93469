// The program's start-up exactly as the program runs it, ended at the first exposed window
// instead of running on, so the start-up benchmark can time it.
#include "QuitOnFirstExpose.h"
#include "ui/ProgramMain.h"

#include <memory>

int main(int argc, char **argv) {
    std::unique_ptr<QuitOnFirstExpose> quitter;
    return runNorvane(argc, argv, [&] { quitter = std::make_unique<QuitOnFirstExpose>(); });
}
