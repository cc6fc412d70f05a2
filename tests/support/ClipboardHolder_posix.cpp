// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipboardHolder.h"

SClipboardHolder::SClipboardHolder() = default;

SClipboardHolder::~SClipboardHolder() = default;

void HandOverClipboard() {}
