// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// printf-style formatting into a std::string, for the reader's and writer's messages.

#include <string>

// mingw-w64's C++ library formats as C99 does (%zu, %lld), not as the old Windows runtime.
#if defined(__MINGW32__)
#define TARNEDIT_PRINTF_FORMAT gnu_printf
#else
#define TARNEDIT_PRINTF_FORMAT printf
#endif

std::string FormatText(const char* format, ...) __attribute__((format(TARNEDIT_PRINTF_FORMAT, 1, 2)));

// A short Simplified-Chinese description of an errno value (the C library's text for rare ones).
std::string ErrnoTextZh(int error);
