/*
 * Hands the command line to runNorvane and exits with its result.
 */
#include "ui/ProgramMain.h"

int main(int argc, char **argv) {
    return runNorvane(argc, argv);
}
