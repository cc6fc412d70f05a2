// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files and folders by name. A name is the program's own text for a path: the file system's bytes
// on Linux, UTF-8 on Windows (where it is turned into the UTF-16 the file system speaks), so a save
// in a folder with a Chinese name opens on both.

#include <cstdio>
#include <string>

// Opened for reading in binary mode; nullptr when it cannot be.
std::FILE* OpenForReading(const std::string& path);
bool IsReadableFile(const std::string& path);
bool IsDirectory(const std::string& path);

// The folder holding the running program (where the tables and TarnEdit.ini live).
std::string ExecutableDirectory();
// The folder holding the folder `directory` (an absolute path); empty for a root.
std::string ParentDirectory(const std::string& directory);
