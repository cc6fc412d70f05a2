// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own texts (the file dialogs' questions, columns and buttons, the standard buttons of
// message boxes) in Simplified Chinese whatever the system's locale: the editor speaks Chinese.

// Installs Qt's Chinese translations once per run, from Qt's translations folder or, where Qt
// has none (a program copied on its own), from "translations" beside the program. Returns whether
// they are installed.
bool InstallQtTranslations();
