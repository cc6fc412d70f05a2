// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows only: a save deep in folders with long Chinese names, past the old limit of 260
// characters for a whole path.

#include <string>

// Makes folders under `base` (the program's own text for paths) so that `base`\...\`name` is
// exactly `length` characters long as Windows counts them; returns that path, or an empty one
// when a folder cannot be made.
std::string MakeDeepFolders(const std::string& base, const std::string& name, size_t length);

// The length of a path as Windows counts it (UTF-16 code units).
size_t PathLength(const std::string& path);
