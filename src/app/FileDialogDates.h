// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own file dialog writes its files' dates and sizes in the system's locale, whatever the
// program's language ("17 Dec 2024" under 简体中文). This has it write them in the editor's
// language (the default locale). The platform's own dialog (Windows') speaks the system's
// language anyway and is left as it is.

class QFileDialog;

void ShowDatesInUiLanguage(QFileDialog& dialog);
