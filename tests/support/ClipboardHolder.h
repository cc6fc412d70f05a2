// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clipboard as Windows shares it: another program holding it open (tests/helpers/
// hold_clipboard_windows.cpp), as a clipboard manager or a remote-desktop session can, so that no
// other can put anything there meanwhile; and what a program put there handed over to the system
// when it ends.

class SClipboardHolder {
public:
    // Starts the holder for `milliseconds` and returns once it holds the clipboard. Holding() is
    // false when it could not be started or never held it, and anywhere but Windows.
    explicit SClipboardHolder(unsigned milliseconds);
    // Ends the holder if it still runs.
    ~SClipboardHolder();
    SClipboardHolder(const SClipboardHolder&) = delete;
    SClipboardHolder& operator=(const SClipboardHolder&) = delete;

    bool Holding() const { return holding_; }

private:
    void* process_ = nullptr;
    bool holding_ = false;
};

// Hands what this program put on the clipboard over to the system, as a program does when it ends
// (Windows: OleFlushClipboard); from then on this program reads it as any other program does.
// Elsewhere nothing.
void HandOverClipboard();
