// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOutput.h"

#include <windows.h>

#include <unicode/unistr.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "tables/NameTables.h"

namespace {

// The console behind a standard stream, or nullptr when the stream goes to a file or a pipe.
HANDLE ConsoleOf(DWORD stream)
{
    const HANDLE handle = ::GetStdHandle(stream);
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && handle != nullptr && ::GetConsoleMode(handle, &mode) ? handle : nullptr;
}

void WriteConsoleText(HANDLE console, std::string_view bytes, EOutputText text)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // a CSV export's, no character to show
    if (text == EOutputText::Utf8 && bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    const std::string utf8 = text == EOutputText::Gbk ? GbkToUtf8(bytes) : std::string(bytes);
    const icu::UnicodeString wide = icu::UnicodeString::fromUTF8(utf8);
    const auto* characters = reinterpret_cast<const wchar_t*>(wide.getBuffer());
    size_t left = static_cast<size_t>(wide.length());
    // In pieces a console takes at once, never between the halves of a surrogate pair.
    while (left > 0) {
        size_t piece = std::min<size_t>(left, 8192);
        if (piece < left && IS_HIGH_SURROGATE(characters[piece - 1]))
            --piece;
        DWORD written = 0;
        if (!::WriteConsoleW(console, characters, static_cast<DWORD>(piece), &written, nullptr) || written == 0)
            return;
        characters += written;
        left -= written;
    }
}

}  // namespace

void WriteStdout(std::string_view bytes, EOutputText text)
{
    static const HANDLE console = ConsoleOf(STD_OUTPUT_HANDLE);
    if (console)
        WriteConsoleText(console, bytes, text);
    else
        std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

void WriteStderr(std::string_view text)
{
    static const HANDLE console = ConsoleOf(STD_ERROR_HANDLE);
    if (console)
        WriteConsoleText(console, text, EOutputText::Utf8);
    else
        std::fwrite(text.data(), 1, text.size(), stderr);
}

bool FlushStdout() { return std::fflush(stdout) == 0; }
