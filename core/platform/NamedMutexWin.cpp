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

bool NamedMutex::create(const std::string &name) {
    release();
    if (exists(name))
        return false;
    handle_ = CreateMutexA(nullptr, FALSE, name.c_str());
    return handle_ != nullptr;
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
