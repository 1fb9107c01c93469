// POSIX folder lock: the LockFile on the lock file.
#include "FolderLock.h"

namespace platform {

FolderLock::~FolderLock() = default;

FolderLock::Result FolderLock::take(const std::filesystem::path &lockFile) {
    return lock_.take(lockFile.string());
}

void FolderLock::release() {
    lock_.release();
}

bool FolderLock::held() const {
    return lock_.held();
}

} // namespace platform
