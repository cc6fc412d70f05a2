// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows only: a helper program of tests/helpers that holds something (a file, the clipboard) the
// way another program would, until it is ended. It gets the name of an event as its last argument
// and sets it once it holds.

#include <windows.h>

#include <string>

#include "tables/LocalFiles.h"
#include "tables/WidePath.h"

// Starts NAME.exe (beside the test programs) with `arguments` and waits up to `waitMs` until it
// holds, or ends without holding. The helper's process, or nullptr when it could not be started.
inline HANDLE StartHolder(const std::wstring& name, const std::wstring& arguments, DWORD waitMs, bool& holding)
{
    holding = false;
    static unsigned count = 0;
    const std::wstring eventName =
        L"Local\\tarnedit-test-hold-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(++count);
    const HANDLE held = ::CreateEventW(nullptr, TRUE, FALSE, eventName.c_str());
    if (!held)
        return nullptr;
    const std::wstring program = WidePath(ExecutableDirectory()) + L"\\" + name + L".exe";
    std::wstring commandLine = name + L" " + arguments + L" " + eventName;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    HANDLE started = nullptr;
    if (::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                         nullptr, &startup, &process)) {
        ::CloseHandle(process.hThread);
        started = process.hProcess;
        const HANDLE either[] = {held, process.hProcess};
        holding = ::WaitForMultipleObjects(2, either, FALSE, waitMs) == WAIT_OBJECT_0;
    }
    ::CloseHandle(held);
    return started;
}

// Ends a helper StartHolder started, if it still runs.
inline void EndHolder(HANDLE process)
{
    if (!process)
        return;
    ::TerminateProcess(process, 0);
    ::WaitForSingleObject(process, INFINITE);
    ::CloseHandle(process);
}
