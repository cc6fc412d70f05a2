// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeapTuning.h"

void KeepFreedMemoryInProcess() {}
