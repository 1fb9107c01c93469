// Whether some process holds an flock on a file: the way POSIX programs tell others that they
// run. POSIX only (FileLockPosix.cpp).
#pragma once

#include <string>

namespace platform {

// True when a process (this one included) holds an exclusive or shared flock on the file at
// path; false when nobody does or the file does not exist. Never creates the file.
bool fileLockHeld(const std::string &path);

} // namespace platform
