// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LocalPath.h"

#include <QDir>

// UTF-8, not the ANSI code page QFile::encodeName would give: that one cannot name every file. With
// backslashes, as Windows spells paths, so that a message naming a file or its backup reads
// C:\游戏\存档\第一关.sav.bak rather than Qt's C:/游戏/存档/第一关.sav.bak.
std::string LocalPath(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

QString FromLocalPath(const std::string& path) { return QString::fromStdString(path); }
