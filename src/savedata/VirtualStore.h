// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows gives an old 32-bit program that writes into Program Files, ProgramData or the Windows
// folder without administrator rights a copy of its own of each file it writes there
// (%LOCALAPPDATA%\VirtualStore\...), and from then on reads and writes that copy instead. The game
// is such a program; the editor is never redirected and would open the untouched original. Other
// platforms have no such folders: both functions give nothing there.

#include <string>

// Whether `path` lies in one of the folders Windows redirects so (asked of the system by their
// identities, whatever their names on this machine).
bool IsInVirtualizedFolder(const std::string& path);

// The copy the game uses in place of the file at `path`: when `path` lies in such a folder and a
// regular file exists at the same place under the user's VirtualStore, its path; otherwise empty.
std::string VirtualStoreCopy(const std::string& path);
