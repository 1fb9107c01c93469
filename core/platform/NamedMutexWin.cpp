// Windows named mutex: the kernel object itself.
#include "NamedMutex.h"

#include <windows.h>

namespace platform {

NamedMutex::~NamedMutex() {
    release();
}

bool NamedMutex::exists(const std::string &name) {
    HANDLE h = OpenMutexA(MUTEX_ALL_ACCESS, TRUE, name.c_str());
    if (!h)
        return false;
    CloseHandle(h);
    return true;
}

// One call both creates and tells whether the mutex was there already, so two processes that
// start at the same moment cannot both take it, as they could with a test before the creation.
bool NamedMutex::create(const std::string &name) {
    release();
    HANDLE h = CreateMutexA(nullptr, FALSE, name.c_str());
    if (!h)
        return false;
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(h);
        return false;
    }
    handle_ = h;
    return true;
}

void NamedMutex::release() {
    if (!handle_)
        return;
    ReleaseMutex(static_cast<HANDLE>(handle_));
    CloseHandle(static_cast<HANDLE>(handle_));
    handle_ = nullptr;
}

bool NamedMutex::held() const {
    return handle_ != nullptr;
}

} // namespace platform
