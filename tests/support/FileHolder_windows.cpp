// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileHolder.h"

#include <windows.h>

#include "tables/LocalFiles.h"
#include "tables/WidePath.h"

namespace {

// A name of its own for the event each holder sets once it holds its file.
std::wstring NewEventName()
{
    static unsigned count = 0;
    return L"Local\\tarnedit-test-hold-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(++count);
}

}  // namespace

SFileHolder::SFileHolder(const std::string& path, unsigned milliseconds, EHolderSharing sharing)
{
    const std::wstring eventName = NewEventName();
    const HANDLE held = ::CreateEventW(nullptr, TRUE, FALSE, eventName.c_str());
    if (!held)
        return;
    // The helper lies beside the test programs.
    const std::wstring program = WidePath(ExecutableDirectory()) + L"\\hold_file.exe";
    std::wstring commandLine = L"hold_file \"" + WidePath(path) + L"\" " + std::to_wstring(milliseconds) + L" " +
                               eventName + (sharing == EHolderSharing::All ? L" share-delete" : L"");
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                         nullptr, &startup, &process)) {
        ::CloseHandle(process.hThread);
        process_ = process.hProcess;
        // Held, or the helper ended without holding it (it could not open the file).
        const HANDLE either[] = {held, process.hProcess};
        holding_ = ::WaitForMultipleObjects(2, either, FALSE, 10000) == WAIT_OBJECT_0;
    }
    ::CloseHandle(held);
}

SFileHolder::~SFileHolder()
{
    if (!process_)
        return;
    ::TerminateProcess(process_, 0);
    ::WaitForSingleObject(process_, INFINITE);
    ::CloseHandle(process_);
}
