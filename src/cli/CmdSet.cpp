// SPDX-License-Identifier: GPL-3.0-or-later
// set FILE [-o OUT] [--dry-run] [--where FIELD=VALUE]... KIND IDS FIELD=VALUE...: one edit of the
// kind the editor makes, applied to the chosen records; every change is printed as diff prints it.

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

#include "cli/CliCommon.h"
#include "cli/DiffReport.h"
#include "cli/SetArgs.h"
#include "edits/SetFields.h"
#include "savedata/FormatText.h"
#include "savedata/SaveData.h"

namespace {

// Reinterprets the stored 32 bits as a float through memcpy, so a float word can be compared by
// value and not by bit pattern.
float AsFloat(int32_t bits)
{
    float number = 0;
    std::memcpy(&number, &bits, sizeof number);
    return number;
}

// Text conditions can only match generals, whose texts are compared byte for byte with the stored
// form; every other record kind fails them. Float words compare as floats, so 0 and -0 match and a
// NaN never does; other words compare as raw int32.
template <class Rec>
bool Holds(const Rec& record, const SFieldAssignment& condition)
{
    if (condition.isText) {
        if constexpr (std::is_same_v<Rec, SGeneralRec>)
            return record.texts[static_cast<size_t>(condition.index)] == condition.text;
        return false;
    }
    const int32_t stored = record.Word(condition.index);
    return condition.isFloat ? AsFloat(stored) == AsFloat(condition.value) : stored == condition.value;
}

// The indexes of the records that IDS names and every --where holds for, in record order (the
// order diff reports them in). False, reported, when IDS names an id the file does not hold.
template <class Rec>
bool ChooseRecords(const SSetRequest& request, const SRecordTable<Rec>& table, std::vector<size_t>& chosen)
{
    // Usable indexes run from 1 to count, with count clamped to the last slot of records, so an
    // index never reaches past the vector.
    const size_t count = static_cast<size_t>(std::clamp<int64_t>(table.count, 0, int64_t(table.records.size()) - 1));
    // seen keeps each record once when ids repeat, for example with all plus 3, or with 1-3,2.
    std::vector<bool> seen(table.records.size(), false);
    auto choose = [&](size_t index) {
        if (!seen[index]) {
            seen[index] = true;
            chosen.push_back(index);
        }
    };
    if (request.all) {
        for (size_t index = 1; index <= count; ++index)
            choose(index);
    }
    for (const SIdRange& range : request.ranges) {
        // The counter is int64, so a range ending at INT32_MAX stops instead of wrapping; every id
        // in every range must exist, even with all, and the first missing one fails the command.
        for (int64_t id = range.first; id <= range.last; ++id) {
            const size_t index = table.IndexOf(static_cast<int32_t>(id));
            // An index of 0, an index past count, or a slot holding another id each mean the file
            // has no such record.
            if (index == 0 || index > count || table.records[index].id != id) {
                WriteStderr(FormatText("tarnedit-cli: no %s %lld in %s\n", request.kindName.c_str(),
                                       static_cast<long long>(id), request.file.c_str()));
                return false;
            }
            choose(index);
        }
    }
    // With no --where every chosen record stays; otherwise only the records for which all
    // conditions hold are kept.
    std::erase_if(chosen, [&](size_t index) {
        return !std::all_of(request.conditions.begin(), request.conditions.end(),
                            [&](const SFieldAssignment& condition) { return Holds(table.records[index], condition); });
    });
    // IDS may list ids out of order, for example 5,2, so sorting restores record order.
    std::sort(chosen.begin(), chosen.end());
    return true;
}

template <class Rec>
int SetRecords(SCliContext& context, const SSetRequest& request, SSaveData& data, SRecordTable<Rec>& table,
               SFileBytes& original)
{
    std::vector<size_t> chosen;
    if (!ChooseRecords(request, table, chosen))
        return CLI_FILE_ERROR;

    std::vector<int32_t> ids;
    ids.reserve(chosen.size());
    for (const size_t index : chosen)
        ids.push_back(table.records[index].id);
    std::vector<SWordValue> words;
    std::vector<STextValue> texts;
    for (const SFieldAssignment& field : request.assignments) {
        if (field.isText)
            texts.push_back({field.index, field.text});
        else
            words.push_back({field.index, field.value});
    }
    // The size is read before ids is moved into the operation, because the order in which the
    // call's arguments are evaluated is unspecified.
    const size_t idCount = ids.size();
    SSetFields operation(request.kind, std::move(ids), std::move(words), std::move(texts),
                         SetFieldsText(request.kind, idCount));
    operation.Apply(data);
    // When nothing differs after Apply, for example because every chosen field already held its
    // value or no record was chosen, nothing is printed or written.
    if (!operation.Changed(data))
        return CLI_OK;

    // Lines wait until the file is written: a failed write prints no change.
    SDiffReport report(context.Tables(), false);
    DiffEdit(report, operation.Before(), data, request.kind);
    // A dry run skips writing but still prints the lines.
    if (!request.dryRun)
        if (const int status = WriteEditedFile(request.file, request.out, data, original); status != CLI_OK)
            return status;
    report.Flush();
    return CLI_OK;
}

}  // namespace

int RunSet(SCliContext& context, const CliArgs& args)
{
    SSetRequest request;
    // Set before parsing, because the parser converts name texts according to the edition.
    request.traditional = context.traditional;
    if (const std::string problem = ParseSetArgs(args, request); !problem.empty())
        return UsageError(problem);

    SSaveData data;
    SFileBytes original;
    if (!LoadSave(context, data, request.file, &original))
        return CLI_FILE_ERROR;
    // Text fields exist only for general records in custom-general files, so a save rejects them
    // in assignments and in --where conditions alike.
    auto isText = [](const SFieldAssignment& field) { return field.isText; };
    if (data.context.fileKind != FILE_KIND_GENERALS &&
        (std::any_of(request.assignments.begin(), request.assignments.end(), isText) ||
         std::any_of(request.conditions.begin(), request.conditions.end(), isText)))
        return FileError(request.file, "is a save file; 字, 旗号 and 姓名 are kept only in custom-general files");

    switch (request.kind) {
    case BlockKind::Nation: return SetRecords(context, request, data, data.nationTable, original);
    case BlockKind::City: return SetRecords(context, request, data, data.cityTable, original);
    case BlockKind::General: return SetRecords(context, request, data, data.generalTable, original);
    case BlockKind::Team: return SetRecords(context, request, data, data.teamTable, original);
    case BlockKind::Field: return SetRecords(context, request, data, data.fieldTable, original);
    }
    // Reached only for a kind that is not in the switch; the parser yields only these five.
    return CLI_USAGE;
}
