#pragma once
// Whether the editor can open a window at all, asked before Qt starts: without a display Qt
// aborts with a long message about platform plugins instead of saying what is missing.

#include <string>

// Empty when a display is there (or a Qt platform is named); otherwise one line saying why not.
std::string MissingDisplayReason();
