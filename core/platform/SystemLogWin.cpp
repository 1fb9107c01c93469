// Windows system log: standard error (when the program has one) and the Application event log.
#include "SystemLog.h"

#include <cstdio>
#include <string>
#include <windows.h>

namespace platform {
namespace {

std::wstring wide(const std::string &utf8) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring text(length, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), text.data(), length);
    return text;
}

} // namespace

void reportToSystemLog(const std::string &message) {
    std::fprintf(stderr, "norvane: %s\n", message.c_str());
    std::fflush(stderr);
    const HANDLE source = RegisterEventSourceW(nullptr, L"Norvane");
    if (!source)
        return;
    const std::wstring text = wide(message);
    const wchar_t *strings[] = {text.c_str()};
    ReportEventW(source, EVENTLOG_ERROR_TYPE, 0, 0, nullptr, 1, 0, strings, nullptr);
    DeregisterEventSource(source);
}

} // namespace platform
