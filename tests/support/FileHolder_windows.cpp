// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileHolder.h"

#include <windows.h>

#include "tables/LocalFiles.h"
#include "tables/WidePath.h"

namespace {

// Whether some program has the file open without sharing it for deletion.
bool IsHeld(const std::wstring& path)
{
    const HANDLE file = ::CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_SHARING_VIOLATION;
    ::CloseHandle(file);
    return false;
}

}  // namespace

SFileHolder::SFileHolder(const std::string& path, unsigned milliseconds)
{
    // The helper lies beside the test programs.
    const std::wstring program = WidePath(ExecutableDirectory()) + L"\\hold_file.exe";
    const std::wstring file = WidePath(path);
    std::wstring commandLine = L"hold_file \"" + file + L"\" " + std::to_wstring(milliseconds);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                          nullptr, &startup, &process))
        return;
    ::CloseHandle(process.hThread);
    process_ = process.hProcess;
    for (int wait = 0; wait < 1000 && !holding_; ++wait) {
        holding_ = IsHeld(file);
        if (!holding_ && ::WaitForSingleObject(process.hProcess, 10) == WAIT_OBJECT_0)
            break;  // it could not open the file
    }
}

SFileHolder::~SFileHolder()
{
    if (!process_)
        return;
    ::TerminateProcess(process_, 0);
    ::WaitForSingleObject(process_, INFINITE);
    ::CloseHandle(process_);
}
