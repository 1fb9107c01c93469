// Windows folder lock: the lock file kept open with no sharing, which the system refuses to every
// other opener until the handle is closed or the process ends.
#include "FolderLock.h"

#include <windows.h>

namespace platform {

FolderLock::~FolderLock() {
    release();
}

FolderLock::Result FolderLock::take(const std::filesystem::path &lockFile) {
    release();
    const HANDLE h = CreateFileW(lockFile.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION ? Result::HeldElsewhere : Result::Unavailable;
    handle_ = h;
    return Result::Taken;
}

void FolderLock::release() {
    if (!handle_)
        return;
    CloseHandle(static_cast<HANDLE>(handle_));
    handle_ = nullptr;
}

bool FolderLock::held() const {
    return handle_ != nullptr;
}

} // namespace platform
