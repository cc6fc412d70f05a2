// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data keeps its texts as GBK bytes; a widget turns them into the text it shows here, at the
// last moment.

#include <QString>

#include <string_view>

#include "tables/NameTables.h"

inline QString FromGbk(std::string_view gbk) { return QString::fromStdString(GbkToUtf8(gbk)); }
