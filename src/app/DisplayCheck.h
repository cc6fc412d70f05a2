// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Saying in one line that the editor has no display to open its window on (X11 and Wayland; a
// Windows session always has one). Without a display Qt aborts with a long message about platform
// plugins instead of saying what is missing.

#include <string>

// Whether this platform's display can be missing at all (not on Windows).
bool DisplayCanBeMissing();

// Asked before Qt starts, from the environment alone (nothing is connected to, so a normal start
// pays nothing): empty when a display may be there or a Qt platform is named; otherwise why not.
std::string MissingDisplayReason();

// The line the editor prints for such a reason.
std::string NoDisplayLine(const std::string& reason);

// While QApplication starts: a display that is named but cannot be reached (a dead forward, a
// stopped server) ends the program with NoDisplayLine instead of Qt's abort. Call
// EndDisplayWatch once QApplication is constructed.
void BeginDisplayWatch();
void EndDisplayWatch();
