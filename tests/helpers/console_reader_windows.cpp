// SPDX-License-Identifier: GPL-3.0-or-later
// console_reader OUT PROGRAM [ARGS...]: started in a console of its own, as a player's command
// prompt on a Chinese Windows (code page 936), it runs PROGRAM there, waits for it, and writes what
// the console shows, line by line, into OUT as UTF-16 (little-endian), CR LF after each line.
// Its exit status is PROGRAM's, or 70 when something failed.

#include <windows.h>

#include <string>

namespace {

std::wstring Quoted(const std::wstring& arg) { return L"\"" + arg + L"\""; }

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 3)
        return 64;
    ::SetConsoleOutputCP(936);
    const HANDLE screen = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, 0, nullptr);
    if (screen == INVALID_HANDLE_VALUE)
        return 70;
    // Wide enough that no message wraps.
    ::SetConsoleScreenBufferSize(screen, COORD{400, 200});

    std::wstring commandLine = Quoted(argv[2]);
    for (int i = 3; i < argc; ++i)
        commandLine += L" " + Quoted(argv[i]);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(argv[2], commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        return 70;
    DWORD status = 70;
    if (::WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0)
        ::GetExitCodeProcess(process.hProcess, &status);
    else
        ::TerminateProcess(process.hProcess, 70);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);

    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!::GetConsoleScreenBufferInfo(screen, &info))
        return 70;
    std::wstring shown;
    for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
        std::wstring line(static_cast<size_t>(info.dwSize.X), L' ');
        DWORD read = 0;
        ::ReadConsoleOutputCharacterW(screen, line.data(), static_cast<DWORD>(line.size()), COORD{0, row}, &read);
        line.resize(read);
        line.erase(line.find_last_not_of(L' ') + 1);
        shown += line + L"\r\n";
    }
    const HANDLE out = ::CreateFileW(argv[1], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const bool saved =
        out != INVALID_HANDLE_VALUE &&
        ::WriteFile(out, shown.data(), static_cast<DWORD>(shown.size() * sizeof(wchar_t)), &written, nullptr);
    if (out != INVALID_HANDLE_VALUE)
        ::CloseHandle(out);
    return saved ? static_cast<int>(status) : 70;
}
