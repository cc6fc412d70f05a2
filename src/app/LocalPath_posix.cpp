// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LocalPath.h"

#include <QFile>

// encodeName and decodeName are inverses under the local file-name encoding, so a path survives a
// round trip through std::string.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString FromLocalPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }
