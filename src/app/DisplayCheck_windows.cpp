// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DisplayCheck.h"

// A Windows session always has its desktop; there is no display to name or to lose.

bool DisplayCanBeMissing() { return false; }

std::string MissingDisplayReason() { return {}; }

std::string NoDisplayLine(const std::string& reason) { return "tarnedit: " + reason; }

void BeginDisplayWatch() {}

void EndDisplayWatch() {}
