// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What tarnedit-cli prints. Into a file or a pipe, and everywhere but on Windows, the bytes go out
// exactly as given. A Windows console is given the text as characters (UTF-16) instead, so that
// Chinese reads right whatever its code page (936 on a Chinese system, where UTF-8 bytes would
// show as other characters).

#include <string_view>

// How printed bytes are to be read: messages and reports are UTF-8, an exported page is GBK.
enum class EOutputText { Utf8, Gbk };

void WriteStdout(std::string_view bytes, EOutputText text = EOutputText::Utf8);
void WriteStderr(std::string_view text);
// Whether everything written to stdout reached it; false with errno set.
bool FlushStdout();
