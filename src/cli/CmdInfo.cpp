// SPDX-License-Identifier: GPL-3.0-or-later
// info FILE: what a file holds, as one JSON object.

#include <string>

#include "cli/CliCommon.h"
#include "savedata/FileIO.h"
#include "savedata/SaveData.h"
#include "savedata/SaveFormat.h"
#include "savedata/SaveReader.h"

namespace {

// The K of the kept item prefix (its section header's record count).
int32_t PrefixRecordCount(const std::vector<uint8_t>& prefix)
{
    // The count is the little-endian int32 at kHeaderValueOffset of the prefix; a prefix shorter
    // than kHeaderSize, including an empty one, gives 0.
    return prefix.size() >= saveformat::kHeaderSize ? ReadInt32LE(prefix.data() + saveformat::kHeaderValueOffset) : 0;
}

}  // namespace

int RunInfo(SCliContext&, const CliArgs& args)
{
    if (args.size() != 1)
        return UsageError("info takes one FILE");
    SSaveData data;
    SFileBytes file;
    if (!LoadSaveBytes(data, args[0], file))
        return CLI_FILE_ERROR;

    // Anything but a custom-general file counts as a save; for a generals file every count below
    // except kind, headLength and generals is written as 0.
    const bool save = data.context.fileKind != FILE_KIND_GENERALS;
    // The names of player-made generals in the tail; the reader has checked them already.
    SCustomNames names;
    if (save)
        ReadCustomNames(data.tail.data(), data.tail.size(), names);
    // Empty slots are skipped, so customNames is the number of non-empty names, and it stays 0
    // when the file is not a save.
    int customNames = 0;
    for (const std::string& name : names)
        customNames += name.empty() ? 0 : 1;

    // Builds one "key":value member with no escaping, since every key here is a literal; for
    // example, field("kind", 2) gives "kind":2.
    auto field = [](const char* key, long long value) { return "\"" + std::string(key) + "\":" + std::to_string(value); };
    std::string json = "{";
    json += field("kind", data.context.fileKind) + ",";
    json += field("headLength", static_cast<long long>(data.head.size())) + ",";
    json += field("nations", save ? data.nationTable.count : 0) + ",";
    json += field("cities", save ? data.cityTable.count : 0) + ",";
    json += field("generals", data.generalTable.count) + ",";
    json += field("teams", save ? data.teamTable.count : 0) + ",";
    json += field("corps", save ? data.fieldTable.count : 0) + ",";
    json += field("items", save ? data.thingTable.count : 0) + ",";
    json += field("itemPrefixRecords", save ? PrefixRecordCount(data.thingTable.thingPrefix) : 0) + ",";
    json += field("tailLength", save ? static_cast<long long>(data.tail.size()) : 0) + ",";
    json += field("maxThingId", save ? data.thingTable.maxThingId : 0) + ",";
    json += field("customNames", save ? customNames : 0);
    // The object ends with a newline, so it prints as a single line.
    json += "}\n";
    WriteStdout(json);
    return CLI_OK;
}
