// Whether some process holds a lock on a file: the way POSIX programs such as ninix-aya tell
// others that they run. POSIX only (FileLockPosix.cpp).
#pragma once

#include <string>

namespace platform {

// True when a process (this one included) holds a lock of any kind (flock, POSIX or
// open-file-description) on the file at path; false when nobody does or the file does not
// exist. Only looks: never takes the lock, never creates the file.
bool fileLockHeld(const std::string &path);

} // namespace platform
