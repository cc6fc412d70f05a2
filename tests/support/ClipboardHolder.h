// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clipboard as Windows shares it: another program holding it open, as a clipboard manager or a
// remote-desktop session can, so that no other can put anything there meanwhile; and what a
// program put there handed over to the system when it ends.

#include <condition_variable>
#include <mutex>
#include <thread>

// Another thread holds it until the holder ends. Holding() is false where that is not possible
// (anywhere but Windows).
class SClipboardHolder {
public:
    SClipboardHolder();
    ~SClipboardHolder();
    SClipboardHolder(const SClipboardHolder&) = delete;
    SClipboardHolder& operator=(const SClipboardHolder&) = delete;

    bool Holding() const { return holding_; }

private:
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool opened_ = false;
    bool holding_ = false;
    bool release_ = false;
};

// Hands what this program put on the clipboard over to the system, as a program does when it ends
// (Windows: OleFlushClipboard); from then on this program reads it as any other program does.
// Elsewhere nothing.
void HandOverClipboard();
