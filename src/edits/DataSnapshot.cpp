// SPDX-License-Identifier: GPL-3.0-or-later
#include "edits/DataSnapshot.h"

#include <algorithm>
#include <cstring>

namespace {

bool SameBlock(const SItem& a, const SItem& b)
{
    return a.id == b.id && a.BlockSize() == b.BlockSize() && std::memcmp(a.data, b.data, a.BlockSize()) == 0;
}

bool Same(const SNationRec& a, const SNationRec& b)
{
    return SameBlock(a, b) && a.things == b.things && a.cities == b.cities && a.fields == b.fields;
}
bool Same(const SCityRec& a, const SCityRec& b) { return SameBlock(a, b) && a.lists == b.lists; }
bool Same(const SGeneralRec& a, const SGeneralRec& b)
{
    return SameBlock(a, b) && a.thingCount == b.thingCount && a.things == b.things && a.texts == b.texts;
}
bool Same(const STeamRec& a, const STeamRec& b)
{
    return SameBlock(a, b) && a.memberCount == b.memberCount && a.members == b.members;
}
bool Same(const SFieldRec& a, const SFieldRec& b) { return SameBlock(a, b) && a.lists == b.lists; }
bool Same(const SThingRec& a, const SThingRec& b)
{
    return a.ownerKind == b.ownerKind && a.kind == b.kind && a.ownerId == b.ownerId && a.id == b.id;
}

template <class Kept, class Table>
void RestoreRecords(const Kept& kept, Table& table)
{
    for (const auto& [index, record] : kept.records)
        table.records[index] = record;
}

template <class Kept, class Table>
bool RecordsMatch(const Kept& kept, const Table& table)
{
    return std::all_of(kept.records.begin(), kept.records.end(),
                       [&](const auto& entry) { return Same(table.records[entry.first], entry.second); });
}

}  // namespace

void SDataSnapshot::KeepGeneralWithEquipment(const SSaveData& data, int32_t id)
{
    const size_t index = data.generalTable.IndexOf(id);
    if (index == 0)
        return;
    KeepIndex(generals_, data.generalTable, index);
    const SGeneralRec& general = data.generalTable.records[index];
    const int32_t carried = std::clamp(general.thingCount, 0, SGeneralRec::kMaxThings);
    for (int32_t i = 0; i < carried; ++i)
        KeepIndex(things_, data.thingTable, data.thingTable.IndexOf(general.things[static_cast<size_t>(i)]));
    if (!thingTable_.kept)
        thingTable_ = {true, data.thingTable.count, data.thingTable.maxThingId};
}

void SDataSnapshot::KeepGeneralSlot(const SSaveData& data, size_t index, int32_t id)
{
    KeepIndex(generals_, data.generalTable, index);
    if (!generalTable_.kept) {
        generalTable_.kept = true;
        generalTable_.count = data.generalTable.count;
    }
    const size_t key = static_cast<uint32_t>(id) & 0xFFFFu;
    if (key >= data.generalTable.MapLength())
        return;
    for (const auto& entry : generalTable_.mapEntries)
        if (entry.first == key)
            return;
    generalTable_.mapEntries.emplace_back(key, data.generalTable.indexMap[key]);
}

void SDataSnapshot::Restore(SSaveData& data) const
{
    RestoreRecords(nations_, data.nationTable);
    RestoreRecords(cities_, data.cityTable);
    RestoreRecords(generals_, data.generalTable);
    RestoreRecords(teams_, data.teamTable);
    RestoreRecords(fields_, data.fieldTable);
    RestoreRecords(things_, data.thingTable);
    if (thingTable_.kept) {
        // Instances added since are taken out again: their records and map entries go back to blank.
        SThingTable& things = data.thingTable;
        for (int32_t i = thingTable_.count + 1; i <= things.count; ++i)
            things.records[static_cast<size_t>(i)] = SThingRec{};
        for (uint32_t id = thingTable_.maxThingId + 1; id <= things.maxThingId && id < things.MapLength(); ++id)
            things.indexMap[id] = 0;
        things.count = thingTable_.count;
        things.maxThingId = thingTable_.maxThingId;
    }
    if (generalTable_.kept) {
        data.generalTable.count = generalTable_.count;
        for (const auto& [key, index] : generalTable_.mapEntries)
            data.generalTable.indexMap[key] = index;
    }
}

bool SDataSnapshot::Matches(const SSaveData& data) const
{
    if (thingTable_.kept &&
        (data.thingTable.count != thingTable_.count || data.thingTable.maxThingId != thingTable_.maxThingId))
        return false;
    if (generalTable_.kept) {
        if (data.generalTable.count != generalTable_.count)
            return false;
        for (const auto& [key, index] : generalTable_.mapEntries)
            if (data.generalTable.indexMap[key] != index)
                return false;
    }
    return RecordsMatch(nations_, data.nationTable) && RecordsMatch(cities_, data.cityTable) &&
           RecordsMatch(generals_, data.generalTable) && RecordsMatch(teams_, data.teamTable) &&
           RecordsMatch(fields_, data.fieldTable) && RecordsMatch(things_, data.thingTable);
}

bool SDataSnapshot::Empty() const
{
    return nations_.empty() && cities_.empty() && generals_.empty() && teams_.empty() && fields_.empty() &&
           things_.empty() && !thingTable_.kept && !generalTable_.kept;
}
