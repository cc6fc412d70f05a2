// SPDX-License-Identifier: GPL-3.0-or-later
// diff A B: field-level differences between two files of the same kind, one line per difference:
// record kind, record id, field, old value, new value, separated by TABs.

#include <algorithm>
#include <string>
#include <vector>

#include "cli/CliCommon.h"
#include "cli/DiffReport.h"
#include "savedata/SaveData.h"

namespace {

// Longest byte range whose bytes are shown in full; longer ranges are shown cut.
constexpr size_t kMaxShownBytes = 16;

std::string Hex(const uint8_t* bytes, size_t length)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < std::min(length, kMaxShownBytes); ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    if (length > kMaxShownBytes)
        text += "...(" + std::to_string(length) + " bytes)";
    return text;
}

// Kept bytes (head, item prefix, tail): the length when it changed, then every run of differing
// bytes within the common length as an inclusive offset range.
void DiffBytes(SDiffReport& report, const std::string& kind, const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    if (a.size() != b.size())
        report.Line(kind, "-", "length", std::to_string(a.size()), std::to_string(b.size()));
    const size_t common = std::min(a.size(), b.size());
    size_t i = 0;
    while (i < common) {
        if (a[i] == b[i]) {
            ++i;
            continue;
        }
        const size_t start = i;
        while (i < common && a[i] != b[i])
            ++i;
        report.Line(kind, "-", "bytes " + std::to_string(start) + "-" + std::to_string(i - 1),
                    Hex(a.data() + start, i - start), Hex(b.data() + start, i - start));
    }
}

// Records are paired by position; a record present in one file only is reported as such.
template <class Rec>
void DiffTable(SDiffReport& report, const SRecordTable<Rec>& a, const SRecordTable<Rec>& b)
{
    const std::string kind = DiffKindName(a.records[0]);  // record 0 always exists
    if (a.count != b.count)
        report.Line(kind, "-", "count", std::to_string(a.count), std::to_string(b.count));
    const int32_t common = std::min(a.count, b.count);
    for (int32_t i = 1; i <= common; ++i)
        DiffRecord(report, a.records[static_cast<size_t>(i)], b.records[static_cast<size_t>(i)]);
    for (int32_t i = common + 1; i <= a.count; ++i)
        report.Line(kind, std::to_string(a.records[static_cast<size_t>(i)].id), "record", "present", "absent");
    for (int32_t i = common + 1; i <= b.count; ++i)
        report.Line(kind, std::to_string(b.records[static_cast<size_t>(i)].id), "record", "absent", "present");
}

const char* KindName(int32_t fileKind)
{
    return fileKind == FILE_KIND_GENERALS ? "a custom-general file" : "a save file";
}

}  // namespace

int RunDiff(SCliContext& context, const CliArgs& args)
{
    if (args.size() != 2)
        return UsageError("diff takes two files A and B");
    SSaveData a;
    SSaveData b;
    if (!LoadSave(context, a, args[0]) || !LoadSave(context, b, args[1]))
        return CLI_FILE_ERROR;
    if (a.context.fileKind != b.context.fileKind)
        return FileError(args[1], std::string("is ") + KindName(b.context.fileKind) + ", " + args[0] + " is " +
                                      KindName(a.context.fileKind) + "; only files of the same kind can be compared");

    SDiffReport report(context.Tables(), true);
    DiffBytes(report, "head", a.head, b.head);
    DiffTable(report, a.nationTable, b.nationTable);
    DiffTable(report, a.cityTable, b.cityTable);
    DiffTable(report, a.generalTable, b.generalTable);
    DiffTable(report, a.teamTable, b.teamTable);
    DiffTable(report, a.fieldTable, b.fieldTable);
    if (a.context.fileKind != FILE_KIND_GENERALS) {
        DiffBytes(report, "itemPrefix", a.thingTable.thingPrefix, b.thingTable.thingPrefix);
        DiffTable(report, a.thingTable, b.thingTable);
        DiffBytes(report, "tail", a.tail, b.tail);
    }
    report.Flush();
    return report.Lines() == 0 ? CLI_OK : CLI_DIFFERS;
}
