// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommon.h"

#include <algorithm>
#include <charconv>

#include "savedata/FileIO.h"
#include "savedata/OpenedFile.h"
#include "savedata/SaveData.h"
#include "savedata/SaveReader.h"
#include "savedata/SaveWriter.h"
#include "savedata/VirtualStore.h"
#include "tables/NameTables.h"


// Builds the name tables from tablesDir on the first call and returns the same object on every
// later call. The traditional flag is copied only then, so tablesDir and traditional must be final
// before the first call; RunCli sets them before any command runs.
SNameTables& SCliContext::Tables()
{
    if (!tables_) {
        tables_ = std::make_shared<SNameTables>(tablesDir);
        tables_->traditional = traditional;
    }
    return *tables_;
}

// A string literal, so the pointer stays valid for the whole run and is never freed.
const char* UsageText()
{
    return "usage: tarnedit-cli [--tables DIR] [--traditional] COMMAND ARGS\n"
           "\n"
           "commands:\n"
           "  info FILE          print what the file holds as one JSON object\n"
           "  roundtrip IN OUT   read IN and write it to OUT\n"
           "  verify FILE        read and re-serialise FILE in memory; print \"identical\"\n"
           "                     or \"differs at offset N\"\n"
           "  export FILE PAGE [--csv | --xlsx] [-o OUT] [--click COL]... [--nation ID]\n"
           "         [--filter TEXT]\n"
           "                     write a page's cells as the editor's export does (GBK, TAB\n"
           "                     after every cell, CR LF after every row) to OUT or stdout\n"
           "                     PAGE: nations, cities, generals, teams, corps, items\n"
           "                     --csv         a spreadsheet instead: UTF-8 with a byte-order\n"
           "                                   mark, a header row of column titles, RFC 4180;\n"
           "                                   text starting with = + - @ gets a leading '\n"
           "                     --xlsx        an .xlsx workbook (needs -o): one sheet, titles\n"
           "                                   in its frozen first row, numbers as numbers\n"
           "                     --click COL   one header click on column COL (from 0), in order\n"
           "                     --nation ID   the nation whose treasury the items page counts\n"
           "                     --filter TEXT only the rows the editor's filter box shows for\n"
           "                                   TEXT (each space-separated word in some cell)\n"
           "  diff A B           print the field-level differences between two files\n"
           "  set FILE [-o OUT] [--dry-run] [--where FIELD=VALUE]... KIND IDS FIELD=VALUE...\n"
           "                     set fields of the chosen records and print every change as\n"
           "                     diff does; writes OUT, or FILE after keeping it as FILE.bak\n"
           "                     KIND: nations, cities, generals, teams, corps\n"
           "                     IDS: all, or ids and ranges separated by commas: 1,5,10-20\n"
           "                     FIELD: a field name as diff prints it (武力, 金钱, 君主, ...),\n"
           "                     or wN for word N of the record's block; 功勋 takes a decimal\n"
           "                     number; in a custom-general file 姓名, 旗号 and 字 take text\n"
           "                     VALUE: a decimal integer the field holds (a signed 32-bit\n"
           "                     one for most fields, any 32 bits for wN); for names, text\n"
           "                     without control characters, not only spaces, in the\n"
           "                     file's code page\n"
           "                     --where FIELD=VALUE   only records whose FIELD equals VALUE\n"
           "                     --dry-run     print the changes, write nothing\n"
           "  apply FILE TABLE [-o OUT] [--dry-run] [--page PAGE] [--nation ID]\n"
           "                     write the cells of TABLE (.csv or .xlsx, as export makes them)\n"
           "                     that differ from FILE, rows matched by 编号, as one edit, and\n"
           "                     print every change as diff does; a cell that cannot be\n"
           "                     written back is listed (exit 64) and nothing is written\n"
           "                     --page PAGE   the page the table holds, when its titles fit\n"
           "                                   several\n"
           "                     --nation ID   the nation an items table was exported for\n"
           "                     --dry-run     print the changes, write nothing\n"
           "\n"
           "options:\n"
           "  --tables DIR       directory of the game's text tables (default: the directory\n"
           "                     of this program)\n"
           "  --traditional      the file's names are Big5 (the game's Traditional edition)\n"
           "  -h, --help         print this text\n"
           "  --version          print the program's version and license\n"
           "\n"
           "exit status: 0 success, 1 verify or diff found a difference, 2 a file cannot be\n"
           "read, is rejected or cannot be written, 64 usage error (or cells apply refuses)\n";
}

// Prints the reason, a blank line and then the whole usage text, so the reason stays the first
// thing on stderr.
int UsageError(const std::string& reason)
{
    WriteStderr("tarnedit-cli: " + reason + "\n\n" + UsageText());
    return CLI_USAGE;
}

// One line of the form "tarnedit-cli: PATH: REASON"; callers return its result as their exit
// status.
int FileError(const std::string& path, const std::string& reason)
{
    WriteStderr("tarnedit-cli: " + path + ": " + reason + "\n");
    return CLI_FILE_ERROR;
}

namespace {

// The Windows copy is only named in a note: the bytes are still read from `path`. The note is
// printed before reading, so it also appears when the read then fails.
bool ReadFile(const std::string& path, SFileBytes& bytes)
{
    // An old game under Program Files reads and writes Windows' copy of its saves: the command
    // works on the file it was given, and says where the game's copy is.
    if (const std::string copy = VirtualStoreCopy(path); !copy.empty())
        WriteStderr("tarnedit-cli: " + path + ": note: the game reads and writes Windows' copy of this file, " + copy +
                    "\n");
    SReadError error;
    // On success `bytes` holds the whole file; on failure the error text is printed without adding
    // the path again.
    if (ReadWholeFile(path, bytes, &error))
        return true;
    // The message names the file already.
    WriteStderr("tarnedit-cli: " + error.message + "\n");
    return false;
}

// A reader failure that gives no message is reported as "rejected", so the line never ends with an
// empty reason.
bool ReadBytes(SSaveData& data, const std::string& path, const SFileBytes& bytes)
{
    SReadError error;
    if (ReadSaveBytes(data, bytes.data(), bytes.size(), false, &error))
        return true;
    FileError(path, error.message.empty() ? "rejected" : error.message);
    return false;
}

}  // namespace

// The file is read before the name tables are touched, so an unreadable file never triggers
// loading the tables.
bool LoadSave(SCliContext& context, SSaveData& data, const std::string& path, SFileBytes* bytes)
{
    SFileBytes local;
    // When the caller passes no buffer, the bytes live in `local` and are dropped on return.
    SFileBytes& image = bytes ? *bytes : local;
    if (!ReadFile(path, image))
        return false;
    // Bound before parsing so the reader sees the tables. This stores a pointer into the context,
    // so `data` must not outlive `context`.
    data.context.nameTables = &context.Tables();
    return ReadBytes(data, path, image);
}

bool LoadSaveBytes(SSaveData& data, const std::string& path, SFileBytes& bytes)
{
    // The && stops at the first failure, and each step reports its own error.
    return ReadFile(path, bytes) && ReadBytes(data, path, bytes);
}

namespace {

// The nation ids of the file, as ranges: "1 to 36", "1 to 10, 12, 14 to 36".
std::string NationIdRanges(const SSaveData& data)
{
    std::vector<int32_t> ids;
    // Record 0 is not a nation slot, so at most records.size() - 1 records are read, even when
    // count claims more.
    const int32_t count = std::min<int32_t>(data.nationTable.count, int32_t(data.nationTable.records.size()) - 1);
    for (int32_t i = 1; i <= count; ++i)
        ids.push_back(data.nationTable.records[static_cast<size_t>(i)].id);
    // Sorting and removing duplicates lets a run be found by checking each id against the previous
    // one plus one.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::string text;
    // Example: ids 1,2,3,5,6,8 give "1 to 3, 5, 6, 8". The run 1..3 ends at j = i + 2 and is kept
    // as a range; the run 5..6 has j = i + 1, which is reset to i, so 5 and 6 print separately.
    // With no ids the text is empty.
    for (size_t i = 0; i < ids.size();) {
        size_t j = i;
        while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1)
            ++j;
        if (j < i + 2)
            j = i;  // two neighbours read better one by one
        text += (text.empty() ? "" : ", ") + std::to_string(ids[i]);
        if (j > i)
            text += " to " + std::to_string(ids[j]);
        i = j + 1;
    }
    return text;
}

}  // namespace

// Returns an empty string when the nation is found; otherwise a message naming `path`. A
// custom-general file is refused before any table is looked at.
std::string CheckNation(const SSaveData& data, const std::string& path, int32_t nation)
{
    if (data.context.fileKind == FILE_KIND_GENERALS)
        return "--nation " + std::to_string(nation) + ": " + path + " is a custom-general file and has no nations";
    const std::string ids = NationIdRanges(data);
    if (ids.empty())
        return "--nation " + std::to_string(nation) + ": " + path + " has no nations";
    // The nation counts as found only if the index is not 0, lies within count, and the record
    // there really carries that id.
    const size_t index = data.nationTable.IndexOf(nation);
    const bool held = index != 0 && index <= static_cast<size_t>(data.nationTable.count) &&
                      data.nationTable.records[index].id == nation;
    if (!held)
        return "--nation " + std::to_string(nation) + ": no such nation in " + path + " (nations " + ids + ")";
    return {};
}

// With `out`, the data is written there directly and no backup is made. Otherwise `original` is
// moved into the opened file, so the caller must not use it afterwards.
int WriteEditedFile(const std::string& file, const std::optional<std::string>& out, const SSaveData& data,
                    SFileBytes& original)
{
    std::string reason;
    if (out) {
        if (!WriteSave(data, *out, &reason))
            return FileError(*out, reason.empty() ? "cannot write" : reason);
        return CLI_OK;
    }
    // As the editor saves: a file that may not be replaced is refused before the backup is made.
    SOpenedFile opened;
    opened.Opened(file, std::move(original), {});
    // The save writes the data through this callback; a failure reason from the save is passed on
    // unchanged.
    if (!opened.Save(file, [&](const SByteSink& write) { return SerializeSave(data, write); }, &reason))
        return FileError(file, reason);
    return CLI_OK;
}

// std::from_chars reads base 10 and refuses leading whitespace and '+'. A value out of int32 range
// gives an error code, and a trailing character leaves end before last, so "12x" is false. Even
// so, from_chars may already have stored 12 in `value`, so ignore `value` when this returns false.
bool ParseInt32(const std::string& text, int32_t& value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, code] = std::from_chars(first, last, value);
    return !text.empty() && code == std::errc() && end == last;
}
