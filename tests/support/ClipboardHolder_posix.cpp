// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipboardHolder.h"

// No holder here, so Holding() keeps its false default.
SClipboardHolder::SClipboardHolder(unsigned) {}

SClipboardHolder::~SClipboardHolder() = default;

void HandOverClipboard() {}
