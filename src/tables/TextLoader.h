// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the game's text tables: whole-file text-mode line splitting and path joining.
// GetField and AtoiBytes are declared in NameTables.h.

#include <functional>
#include <string>
#include <string_view>

// `directory` + "/" + `fileName`; the bare file name when `directory` is empty.
std::string JoinPath(const std::string& directory, std::string_view fileName);

// The whole file, in binary; false when it cannot be opened or read.
bool ReadFileBytes(const std::string& path, std::string& contents);

// Calls `onLine` for every line of the file, in order. Lines end with LF or CR LF (the line end
// is not part of the line); a last line without a line end counts. Returns false, without calling
// `onLine`, when the file cannot be opened or read.
bool ForEachLine(const std::string& path, const std::function<void(std::string_view)>& onLine);

// Same rule on text already in memory.
void ForEachLineOf(std::string_view text, const std::function<void(std::string_view)>& onLine);
