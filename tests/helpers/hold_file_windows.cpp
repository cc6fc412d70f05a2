// SPDX-License-Identifier: GPL-3.0-or-later
// hold_file PATH MILLISECONDS [share-delete] EVENT: another program holding a save for a while, as
// an antivirus scanner, the search indexer, a sync client or the game does: open for reading,
// sharing reading and writing, and deletion only when asked to. Either way nothing can be renamed
// over the file until it lets go. Once it holds the file it sets the named event EVENT. Exit
// status 0, or 2 when the file cannot be opened.

#include <windows.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4 && argc != 5)
        return 64;
    const bool sharesDeletion = argc == 5 && std::wcscmp(argv[3], L"share-delete") == 0;
    const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | (sharesDeletion ? FILE_SHARE_DELETE : 0);
    const HANDLE file =
        ::CreateFileW(argv[1], GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 2;
    const HANDLE held = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[argc - 1]);
    if (held) {
        ::SetEvent(held);
        ::CloseHandle(held);
    }
    ::Sleep(static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)));
    ::CloseHandle(file);
    return 0;
}
