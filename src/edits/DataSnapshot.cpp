// SPDX-License-Identifier: GPL-3.0-or-later
#include "edits/DataSnapshot.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Turns the full images kept of a table into its change set, then releases the images. Each image
// is noted together with the record as the table holds it now.
template <class Kept, class Table>
void KeepChangesOf(Kept& kept, const Table& table)
{
    // The records are noted in table order, so that what is kept of them is in that order too.
    std::vector<size_t> order(kept.images.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const auto byIndex = [&](size_t a, size_t b) { return kept.images[a].first < kept.images[b].first; };
    // Images already in index order skip the sort.
    if (!std::is_sorted(order.begin(), order.end(), byIndex))
        std::sort(order.begin(), order.end(), byIndex);
    for (const size_t at : order)
        kept.changes.Note(kept.images[at].first, kept.images[at].second, table.records[kept.images[at].first]);
    kept.changes.Finish();
    // Swapped with empty ones, so that their memory goes (`= {}` would only empty them).
    decltype(kept.images)().swap(kept.images);
    decltype(kept.copied)().swap(kept.copied);
    // The index list is not swapped away, only trimmed to its size.
    kept.indexes.shrink_to_fit();
}

}  // namespace

// Keeps the general with every thing he carries, and the thing table's count and highest id. Those
// two are taken only on the first call, so later calls do not overwrite the earliest values.
void SDataSnapshot::KeepGeneralWithEquipment(const SSaveData& data, int32_t id)
{
    const size_t index = data.generalTable.IndexOf(id);
    if (index == 0)
        return;
    KeepIndex(generals_, data.generalTable, index);
    const SGeneralRec& general = data.generalTable.records[index];
    // The clamp bounds the loop when thingCount is damaged.
    const int32_t carried = std::clamp(general.thingCount, 0, SGeneralRec::kMaxThings);
    for (int32_t i = 0; i < carried; ++i)
        KeepIndex(things_, data.thingTable, data.thingTable.IndexOf(general.things[static_cast<size_t>(i)]));
    if (!thingTable_.kept)
        thingTable_ = {true, data.thingTable.count, data.thingTable.maxThingId};
}

// Keeps the record at `index` and the general count as of the first call, plus the map entry for
// the id's low 16 bits. For example, id 0x10005 uses key 5.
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
    // Only the first value seen for a key is kept, so that value is what Restore brings back.
    for (const auto& entry : generalTable_.mapEntries)
        if (entry.first == key)
            return;
    generalTable_.mapEntries.emplace_back(key, data.generalTable.indexMap[key]);
}

// Applies the same reduction to all six tables.
void SDataSnapshot::KeepOnlyChanges(const SSaveData& data)
{
    KeepChangesOf(nations_, data.nationTable);
    KeepChangesOf(cities_, data.cityTable);
    KeepChangesOf(generals_, data.generalTable);
    KeepChangesOf(teams_, data.teamTable);
    KeepChangesOf(fields_, data.fieldTable);
    KeepChangesOf(things_, data.thingTable);
}

void SDataSnapshot::Restore(SSaveData& data) const
{
    nations_.changes.Restore(data.nationTable);
    cities_.changes.Restore(data.cityTable);
    generals_.changes.Restore(data.generalTable);
    teams_.changes.Restore(data.teamTable);
    fields_.changes.Restore(data.fieldTable);
    things_.changes.Restore(data.thingTable);
    if (thingTable_.kept) {
        // Instances added since are taken out again: their records and map entries go back to blank.
        SThingTable& things = data.thingTable;
        // Example: with 10 things kept and 12 now, records 11 and 12 go back to blank.
        for (int32_t i = thingTable_.count + 1; i <= things.count; ++i)
            things.records[static_cast<size_t>(i)] = SThingRec{};
        // Ids above the kept maximum are unmapped, but only those below the map's length.
        for (uint32_t id = thingTable_.maxThingId + 1; id <= things.maxThingId && id < things.MapLength(); ++id)
            things.indexMap[id] = 0;
        things.count = thingTable_.count;
        things.maxThingId = thingTable_.maxThingId;
    }
    if (generalTable_.kept) {
        // The count and the kept map entries are restored after the records.
        data.generalTable.count = generalTable_.count;
        for (const auto& [key, index] : generalTable_.mapEntries)
            data.generalTable.indexMap[key] = index;
    }
}

bool SDataSnapshot::Matches(const SSaveData& data) const
{
    // The thing count, the highest thing id, the general count and the kept map entries are
    // checked before any table's changes.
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
    return nations_.changes.Matches(data.nationTable) && cities_.changes.Matches(data.cityTable) &&
           generals_.changes.Matches(data.generalTable) && teams_.changes.Matches(data.teamTable) &&
           fields_.changes.Matches(data.fieldTable) && things_.changes.Matches(data.thingTable);
}

bool SDataSnapshot::Empty() const
{
    // A snapshot that has kept nothing but the thing table's or the general table's state is not
    // empty.
    return nations_.empty() && cities_.empty() && generals_.empty() && teams_.empty() && fields_.empty() &&
           things_.empty() && !thingTable_.kept && !generalTable_.kept;
}
