// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/VirtualStore.h"

// No folder is virtualized off Windows, so every path answers false and VirtualStoreCopy finds no
// copy.
bool IsInVirtualizedFolder(const std::string&) { return false; }

std::string VirtualStoreCopy(const std::string&) { return {}; }
