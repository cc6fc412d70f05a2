// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows only: another program holding the clipboard open, as a clipboard manager or a
// remote-desktop session can, so that no other can put anything there meanwhile.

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
