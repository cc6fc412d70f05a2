// SPDX-License-Identifier: GPL-3.0-or-later
#include "NonRootUser.h"

bool LeaveRoot() { return true; }

bool GiveToNobody(const std::filesystem::path&) { return true; }

// No FIFO on Windows: always false, and no file is made.
bool MakeFifo(const std::filesystem::path&) { return false; }
