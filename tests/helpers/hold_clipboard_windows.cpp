// SPDX-License-Identifier: GPL-3.0-or-later
// hold_clipboard MILLISECONDS EVENT: another program holding the clipboard open for a while, as a
// clipboard manager or a remote-desktop session can: meanwhile no other program can put anything
// there. Once it holds it, it sets the named event EVENT. Exit status 0, or 2 when it never could
// open it (it tries for ten seconds).

#include <windows.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3)
        return 64;
    // Opened for a window of its own: a clipboard opened for no window, another caller for no window
    // may open again (wine lets it), which would end the hold.
    const HWND window = ::CreateWindowW(L"STATIC", L"hold_clipboard", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        nullptr, nullptr);
    bool open = false;
    for (int tries = 0; window && tries < 100 && !open; ++tries) {
        open = ::OpenClipboard(window) != 0;
        if (!open)
            ::Sleep(100);
    }
    if (!open)
        return 2;
    const HANDLE held = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[2]);
    if (held) {
        ::SetEvent(held);
        ::CloseHandle(held);
    }
    ::Sleep(static_cast<DWORD>(std::wcstoul(argv[1], nullptr, 10)));
    ::CloseClipboard();
    return 0;
}
