// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipboardHolder.h"

#include <windows.h>

#include <ole2.h>

SClipboardHolder::SClipboardHolder()
{
    thread_ = std::thread([this] {
        const bool open = ::OpenClipboard(nullptr) != 0;
        std::unique_lock<std::mutex> lock(mutex_);
        holding_ = open;
        opened_ = true;
        changed_.notify_all();
        if (!open)
            return;
        changed_.wait(lock, [this] { return release_; });
        ::CloseClipboard();
    });
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return opened_; });
}

SClipboardHolder::~SClipboardHolder()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        release_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void HandOverClipboard() { ::OleFlushClipboard(); }
