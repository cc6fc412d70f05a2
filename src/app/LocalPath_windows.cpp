// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LocalPath.h"

// UTF-8, not the ANSI code page QFile::encodeName would give: that one cannot name every file.
std::string LocalPath(const QString& path) { return path.toStdString(); }

QString FromLocalPath(const std::string& path) { return QString::fromStdString(path); }
