// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A path from Qt in the program's own text for paths (see tables/LocalFiles.h), and back.

#include <QString>

#include <string>

std::string LocalPath(const QString& path);
QString FromLocalPath(const std::string& path);
