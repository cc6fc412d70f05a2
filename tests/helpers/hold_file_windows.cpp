// SPDX-License-Identifier: GPL-3.0-or-later
// hold_file PATH MILLISECONDS: another program holding a save for a while, as an antivirus scanner,
// the search indexer, a sync client or the game does: open for reading, sharing reading and writing
// but not deletion, so that nothing can be renamed over the file until it lets go. Exit status 0,
// or 2 when the file cannot be opened.

#include <windows.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3)
        return 64;
    const HANDLE file = ::CreateFileW(argv[1], GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 2;
    ::Sleep(static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)));
    ::CloseHandle(file);
    return 0;
}
