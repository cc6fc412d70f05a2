// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/DiffReport.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "cli/CliCommon.h"
#include "edits/DataSnapshot.h"
#include "savedata/FieldNames.h"
#include "savedata/FloatWordText.h"
#include "savedata/GeneralLayout.h"
#include "tables/NameTables.h"

// Appends one TAB-separated line to the buffer and counts it; lines_ keeps counting across
// flushes. When streaming, the buffer is written as soon as it passes 65536 bytes; otherwise
// everything waits for Flush.
void SDiffReport::Line(const std::string& kind, const std::string& id, const std::string& field,
                       const std::string& oldValue, const std::string& newValue)
{
    text_ += kind + '\t' + id + '\t' + field + '\t' + oldValue + '\t' + newValue + '\n';
    ++lines_;
    if (streaming_ && text_.size() > (1u << 16))
        Flush();
}

// Writes whatever is buffered and then empties the buffer, so a second Flush writes nothing new.
void SDiffReport::Flush()
{
    WriteStdout(text_);
    text_.clear();
}

// The stored text goes through the name tables' conversion, then through GbkToUtf8, and is wrapped
// in double quotes without escaping.
std::string SDiffReport::ShownText(const std::string& stored)
{
    return "\"" + GbkToUtf8(tables_.ToSimplified(stored)) + "\"";
}

namespace {

// Values are comma-separated inside brackets with no spaces: {3,7} gives [3,7], and an empty list
// gives [].
std::string ListText(const int32_t* values, size_t n)
{
    std::string text = "[";
    for (size_t i = 0; i < n; ++i)
        text += (i ? "," : "") + std::to_string(values[i]);
    return text + "]";
}

std::string ListText(const SIntList& list) { return ListText(list.data(), list.size()); }

// Float words go through FloatWordText, bit-set words print as eight hex digits (5 gives
// 0x00000005), and all others print as signed decimal.
std::string WordText(BlockKind kind, int word, int32_t value)
{
    if (IsFloatWord(kind, word))
        return FloatWordText(value);
    if (IsBitSetWord(kind, word)) {
        char text[16];
        std::snprintf(text, sizeof text, "0x%08x", static_cast<uint32_t>(value));
        return text;
    }
    return std::to_string(value);
}

// Known words by their name, every other byte as "block byte N".
void DiffBlock(SDiffReport& report, const std::string& kind, BlockKind blockKind, const std::string& id, const SItem& a,
               const SItem& b)
{
    // Only the length both blocks share is compared, in whole 4-byte words; with a 10-byte block,
    // the words at 0 and 4 are compared and bytes 8 and 9 are not.
    const size_t size = std::min(a.BlockSize(), b.BlockSize());
    for (size_t offset = 0; offset + 4 <= size; offset += 4) {
        if (std::memcmp(a.data + offset, b.data + offset, 4) == 0)
            continue;
        const int word = static_cast<int>(offset / 4);
        const std::string name = BlockWordName(blockKind, word);
        // A named word yields one line, with both values formatted according to that word's kind.
        if (!name.empty()) {
            report.Line(kind, id, name, WordText(blockKind, word, a.Word(word)), WordText(blockKind, word, b.Word(word)));
            continue;
        }
        // An unnamed word is reported byte by byte at absolute offsets: a word at 12 differing in
        // bytes 13 and 15 gives "block byte 13" and "block byte 15".
        for (size_t byte = offset; byte < offset + 4; ++byte)
            if (a.data[byte] != b.data[byte])
                report.Line(kind, id, "block byte " + std::to_string(byte), std::to_string(a.data[byte]),
                            std::to_string(b.data[byte]));
    }
}

void DiffList(SDiffReport& report, const std::string& kind, const std::string& id, const std::string& field,
              const SIntList& a, const SIntList& b)
{
    // A list that differs is reported as one line showing both whole lists, not element by
    // element.
    if (a != b)
        report.Line(kind, id, field, ListText(a), ListText(b));
}

// The fields after the block, per record kind.
void DiffFields(SDiffReport& report, const std::string& kind, const std::string& id, const SNationRec& a,
                const SNationRec& b)
{
    DiffList(report, kind, id, "城市", a.cities, b.cities);
    DiffList(report, kind, id, "军团", a.fields, b.fields);
    DiffList(report, kind, id, "国库物品", a.things, b.things);
}

void DiffFields(SDiffReport& report, const std::string& kind, const std::string& id, const SCityRec& a,
                const SCityRec& b)
{
    // The last two lists have no known name and are labelled by their position.
    static const char* const names[5] = {"队伍", "俘虏", "在野武将", "list 4", "list 5"};
    for (size_t i = 0; i < 5; ++i)
        DiffList(report, kind, id, names[i], a.lists[i], b.lists[i]);
}

void DiffFields(SDiffReport& report, const std::string& kind, const std::string& id, const SGeneralRec& a,
                const SGeneralRec& b)
{
    // Only the used slots are compared, with thingCount clamped to 0..kMaxThings, so entries past
    // the count never produce a line.
    auto carried = [](const SGeneralRec& g) {
        return SIntList(g.things.begin(), g.things.begin() + std::clamp(g.thingCount, 0, SGeneralRec::kMaxThings));
    };
    DiffList(report, kind, id, "携带物品", carried(a), carried(b));
    // The three texts are compared by their stored bytes and printed through ShownText.
    for (size_t i = 0; i < 3; ++i)
        if (a.texts[i] != b.texts[i])
            report.Line(kind, id, kGeneralTextNames[i], report.ShownText(a.texts[i]), report.ShownText(b.texts[i]));
}

void DiffFields(SDiffReport& report, const std::string& kind, const std::string& id, const STeamRec& a,
                const STeamRec& b)
{
    // Members past memberCount, clamped to 0..kMaxMembers, are left out of the comparison.
    auto members = [](const STeamRec& t) {
        return SIntList(t.members.begin(), t.members.begin() + std::clamp(t.memberCount, 0, STeamRec::kMaxMembers));
    };
    DiffList(report, kind, id, "成员", members(a), members(b));
}

void DiffFields(SDiffReport& report, const std::string& kind, const std::string& id, const SFieldRec& a,
                const SFieldRec& b)
{
    DiffList(report, kind, id, "队伍", a.lists[0], b.lists[0]);
    DiffList(report, kind, id, "list 2", a.lists[1], b.lists[1]);
}

void DiffFields(SDiffReport& report, const std::string& kind, const std::string& id, const SThingRec& a,
                const SThingRec& b)
{
    // Each of the three scalar fields gives its own line when it differs.
    if (a.kind != b.kind)
        report.Line(kind, id, "种类", std::to_string(a.kind), std::to_string(b.kind));
    if (a.ownerKind != b.ownerKind)
        report.Line(kind, id, "持有者类型", std::to_string(a.ownerKind), std::to_string(b.ownerKind));
    if (a.ownerId != b.ownerId)
        report.Line(kind, id, "持有者", std::to_string(a.ownerId), std::to_string(b.ownerId));
}

// Maps a record type to the BlockKind whose word names and formats apply to its block; item
// records have no such mapping.
constexpr BlockKind BlockKindOf(const SNationRec&) { return BlockKind::Nation; }
constexpr BlockKind BlockKindOf(const SCityRec&) { return BlockKind::City; }
constexpr BlockKind BlockKindOf(const SGeneralRec&) { return BlockKind::General; }
constexpr BlockKind BlockKindOf(const STeamRec&) { return BlockKind::Team; }
constexpr BlockKind BlockKindOf(const SFieldRec&) { return BlockKind::Field; }

template <class Rec>
void DiffAnyRecord(SDiffReport& report, const Rec& a, const Rec& b)
{
    // Every line carries the old record's id; a changed id gets its own line first, followed by
    // the fields after the block and then the block itself.
    const std::string kind = DiffKindName(a);
    const std::string id = std::to_string(a.id);
    if (a.id != b.id)
        report.Line(kind, id, "id", id, std::to_string(b.id));
    DiffFields(report, kind, id, a, b);
    // Only record types built on SItem have a block to compare.
    if constexpr (std::is_base_of_v<SItem, Rec>)
        DiffBlock(report, kind, BlockKindOf(a), id, a, b);
}

}  // namespace

void DiffRecord(SDiffReport& report, const SNationRec& a, const SNationRec& b) { DiffAnyRecord(report, a, b); }
void DiffRecord(SDiffReport& report, const SCityRec& a, const SCityRec& b) { DiffAnyRecord(report, a, b); }
void DiffRecord(SDiffReport& report, const SGeneralRec& a, const SGeneralRec& b) { DiffAnyRecord(report, a, b); }
void DiffRecord(SDiffReport& report, const STeamRec& a, const STeamRec& b) { DiffAnyRecord(report, a, b); }
void DiffRecord(SDiffReport& report, const SFieldRec& a, const SFieldRec& b) { DiffAnyRecord(report, a, b); }
void DiffRecord(SDiffReport& report, const SThingRec& a, const SThingRec& b) { DiffAnyRecord(report, a, b); }

namespace {

template <class Rec>
void DiffKept(SDiffReport& report, const SDataSnapshot& before, const SRecordTable<Rec>& table)
{
    // Pairs each index the snapshot lists as kept with the snapshot's earlier image of that record
    // and with the current record at the same index.
    for (const size_t index : before.KeptIndexes<Rec>())
        DiffRecord(report, before.RecordBefore(table, index), table.records[index]);
}

}  // namespace

void DiffEdit(SDiffReport& report, const SDataSnapshot& before, const SSaveData& data, BlockKind kind)
{
    // Items have no case here, so an edit of items produces no lines.
    switch (kind) {
    case BlockKind::Nation: DiffKept(report, before, data.nationTable); break;
    case BlockKind::City: DiffKept(report, before, data.cityTable); break;
    case BlockKind::General: DiffKept(report, before, data.generalTable); break;
    case BlockKind::Team: DiffKept(report, before, data.teamTable); break;
    case BlockKind::Field: DiffKept(report, before, data.fieldTable); break;
    }
}
