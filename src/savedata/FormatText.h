#pragma once
// printf-style formatting into a std::string, for the reader's and writer's messages.

#include <string>

std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A short Simplified-Chinese description of an errno value (the C library's text for rare ones).
std::string ErrnoTextZh(int error);
