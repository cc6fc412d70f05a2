// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileHolder.h"

#include "HolderProcess_windows.h"

SFileHolder::SFileHolder(const std::string& path, unsigned milliseconds, EHolderSharing sharing)
{
    // The helper ends without holding when it cannot open the file.
    process_ = StartHolder(L"hold_file",
                           L"\"" + WidePath(path) + L"\" " + std::to_wstring(milliseconds) +
                               (sharing == EHolderSharing::All ? L" share-delete" : L""),
                           10000, holding_);
}

SFileHolder::~SFileHolder() { EndHolder(process_); }
