// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/TextLoader.h"

#include "tables/LocalFiles.h"
#include "tables/NameTables.h"

#include <climits>
#include <cstdio>
#include <memory>

std::string JoinPath(const std::string& directory, std::string_view fileName)
{
    std::string path = directory;
    // A trailing '/' is not doubled, and an empty directory leaves the bare file name.
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += fileName;
    return path;
}

bool ReadFileBytes(const std::string& path, std::string& contents)
{
    // The unique_ptr closes the file on every way out of the function.
    std::unique_ptr<FILE, int (*)(FILE*)> file(OpenForReading(path), &std::fclose);
    if (!file)
        return false;
    contents.clear();
    // The file is read in 64 KiB chunks until fread returns 0, and ferror then tells a read
    // failure from the end of the file.
    char chunk[1 << 16];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0)
        contents.append(chunk, got);
    return !std::ferror(file.get());
}

void ForEachLineOf(std::string_view text, const std::function<void(std::string_view)>& onLine)
{
    size_t start = 0;
    // A final "\n" brings no empty extra line, since start then reaches the end. "a\n\nb" gives
    // "a", "" and "b".
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const bool lastWithoutEnd = end == std::string_view::npos;
        if (lastWithoutEnd)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Only a CR right before an LF is dropped; one at the very end of an unterminated last
        // line stays.
        if (!lastWithoutEnd && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        onLine(line);
        start = end + 1;
    }
}

bool ForEachLine(const std::string& path, const std::function<void(std::string_view)>& onLine)
{
    std::string contents;
    if (!ReadFileBytes(path, contents))
        return false;
    ForEachLineOf(contents, onLine);
    return true;
}

std::string GetField(std::string_view line, int n)
{
    // Bytes of GBK and Big5 characters are never 0x20, so a plain byte scan keeps them whole.
    size_t start = 0;
    // With "7  foo bar", n = 2 gives "foo" because runs of spaces are skipped, and n = 5 gives
    // "bar". A leading space makes field 1 empty.
    for (int field = 1;; ++field) {
        const size_t end = line.find(' ', start);
        if (end == std::string_view::npos)
            return std::string(line.substr(start));  // last field
        if (field >= n)
            return std::string(line.substr(start, end - start));
        // Skipping to the next non-space makes a run of spaces count as one separator.
        start = line.find_first_not_of(' ', end);
        if (start == std::string_view::npos)
            return std::string();  // the line ends with spaces: its last field is empty
    }
}

std::string GetField(std::string_view line, int n, int32_t& value)
{
    std::string field = GetField(line, n);
    value = AtoiBytes(field);
    return field;
}

int32_t AtoiBytes(std::string_view text)
{
    size_t i = 0;
    auto isBlank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Accumulate the magnitude and saturate at the int32 limits instead of overflowing.
    int64_t magnitude = 0;
    // The negative limit is one greater, so "-2147483648" gives INT32_MIN while "2147483648"
    // saturates at INT32_MAX. Clamping at each digit keeps the int64 product from ever
    // overflowing.
    const int64_t limit = negative ? -static_cast<int64_t>(INT32_MIN) : INT32_MAX;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit)
            magnitude = limit;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}
