// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the user's real profile (remembered folders and dialog sizes) out of the tests' reach, and
// the system's language out of the editor's: the tests' texts are the ones the code writes
// (简体中文), which the editor speaks until told otherwise.

#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

#include "ScratchRegistry.h"

// Call once from initTestCase: the profile lies in `directory`.
inline void UseScratchProfile(const QString& directory)
{
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, directory);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, directory);
    UseScratchUserRegistry();
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
}
