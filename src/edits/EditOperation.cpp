// SPDX-License-Identifier: GPL-3.0-or-later
#include "edits/EditOperation.h"

void SEditOperation::Apply(SSaveData& data)
{
    // Clearing first keeps nothing from an earlier Apply, so Revert undoes only this one.
    before_.Clear();
    KeepBefore(data, before_);
    Write(data);
    // Must follow Write: it compares the whole copies KeepBefore made with the written data and
    // keeps only what differs.
    before_.KeepOnlyChanges(data);
}

namespace {

template <class Rec>
std::vector<int32_t> IdsHeld(const SDataSnapshot& before, const SRecordTable<Rec>& table)
{
    std::vector<int32_t> ids;
    for (const size_t index : before.KeptIndexes<Rec>())
        if (static_cast<int64_t>(index) <= table.count && index < table.records.size())
            ids.push_back(table.records[index].id);
    return ids;
}

}  // namespace

std::vector<int32_t> SEditOperation::EditedIds(const SSaveData& data) const
{
    switch (EditedKind()) {
    case BlockKind::Nation: return IdsHeld(before_, data.nationTable);
    case BlockKind::City: return IdsHeld(before_, data.cityTable);
    case BlockKind::General: return IdsHeld(before_, data.generalTable);
    case BlockKind::Team: return IdsHeld(before_, data.teamTable);
    case BlockKind::Field: return IdsHeld(before_, data.fieldTable);
    }
    // For a kind that no case names, no ids.
    return {};
}
