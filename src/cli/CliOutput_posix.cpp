// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOutput.h"

#include <cstdio>

// The text kind is ignored: GBK and UTF-8 bytes go out unchanged.
void WriteStdout(std::string_view bytes, EOutputText) { std::fwrite(bytes.data(), 1, bytes.size(), stdout); }

void WriteStderr(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

// fflush returns 0 on success and sets errno on failure.
bool FlushStdout() { return std::fflush(stdout) == 0; }
