// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipboardHolder.h"

#include "HolderProcess_windows.h"

#include <ole2.h>

SClipboardHolder::SClipboardHolder(unsigned milliseconds)
{
    // Waits up to 20 seconds, longer than the ten seconds the helper spends trying to open the
    // clipboard.
    process_ = StartHolder(L"hold_clipboard", std::to_wstring(milliseconds), 20000, holding_);
}

SClipboardHolder::~SClipboardHolder() { EndHolder(process_); }

void HandOverClipboard() { ::OleFlushClipboard(); }
