// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tests of permissions need a user whom permissions bind: root writes any file. These run the
// code under test as nobody when the tests themselves run as root. Windows has no root: there
// they do nothing.

#include <filesystem>

inline constexpr unsigned kNobody = 65534;
inline constexpr unsigned kNoGroup = 65534;

// Becomes nobody for good when running as root; nothing otherwise. False when root's privileges
// could not be dropped. Safe between fork and exec.
bool LeaveRoot();

// Gives `path` to nobody when running as root, so that a program run as nobody may write there.
bool GiveToNobody(const std::filesystem::path& path);

// Makes a FIFO at `path`; false where the file system has none (Windows).
bool MakeFifo(const std::filesystem::path& path);
