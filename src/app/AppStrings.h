// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's string table: command prompts (status-bar line, then tooltip after a line feed),
// status texts and the document template, in the UI's language.

#include <QString>

namespace AppStrings {

inline constexpr const char* kDefaultExtension = "sav";

// "TarnEdit", the same in every language.
QString AppTitle();
QString IdleText();
QString Untitled();
// The open and save-as dialogs' file types; the import dialog's title and file type.
QString FileFilter();
QString AllFilesFilter();
QString ImportFilter();
QString ImportTitle();

// The whole string of a command id, or an empty string when it has none.
QString CommandString(int id);
// The first line: shown in the status bar while the command is under the pointer.
QString StatusTip(int id);
// The text after the line feed: the toolbar button's tooltip.
QString ToolTip(int id);

}  // namespace AppStrings
