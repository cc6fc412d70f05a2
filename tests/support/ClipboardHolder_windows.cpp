// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipboardHolder.h"

#include <windows.h>

#include <ole2.h>

#include <string>

#include "tables/LocalFiles.h"
#include "tables/WidePath.h"

SClipboardHolder::SClipboardHolder(unsigned milliseconds)
{
    const std::wstring eventName = L"Local\\tarnedit-test-clipboard-" + std::to_wstring(::GetCurrentProcessId());
    const HANDLE held = ::CreateEventW(nullptr, TRUE, FALSE, eventName.c_str());
    if (!held)
        return;
    // The helper lies beside the test programs.
    const std::wstring program = WidePath(ExecutableDirectory()) + L"\\hold_clipboard.exe";
    std::wstring commandLine = L"hold_clipboard " + std::to_wstring(milliseconds) + L" " + eventName;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                         nullptr, &startup, &process)) {
        ::CloseHandle(process.hThread);
        process_ = process.hProcess;
        // Held, or the helper ended without holding it.
        const HANDLE either[] = {held, process.hProcess};
        holding_ = ::WaitForMultipleObjects(2, either, FALSE, 20000) == WAIT_OBJECT_0;
    }
    ::CloseHandle(held);
}

SClipboardHolder::~SClipboardHolder()
{
    if (!process_)
        return;
    ::TerminateProcess(process_, 0);
    ::WaitForSingleObject(process_, INFINITE);
    ::CloseHandle(process_);
}

void HandOverClipboard() { ::OleFlushClipboard(); }
