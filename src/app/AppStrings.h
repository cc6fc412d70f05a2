// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's string table: command prompts (status-bar line, then tooltip after a line feed),
// status texts and the document template.

#include <QString>

namespace AppStrings {

inline constexpr const char* kAppTitle = "TarnEdit";
inline constexpr const char* kIdleText = "就绪";
inline constexpr const char* kUntitled = "无标题";
inline constexpr const char* kFileFilter = "TarnEdit Files (*.sav)";
inline constexpr const char* kAllFilesFilter = "所有文件 (*.*)";
inline constexpr const char* kDefaultExtension = "sav";
inline constexpr const char* kImportFilter = "存档文件(*.sav)";
inline constexpr const char* kImportTitle = "打开Tarn存档文件或自建武将文件";

// The whole string of a command id, or an empty string when it has none.
QString CommandString(int id);
// The first line: shown in the status bar while the command is under the pointer.
QString StatusTip(int id);
// The text after the line feed: the toolbar button's tooltip.
QString ToolTip(int id);

}  // namespace AppStrings
