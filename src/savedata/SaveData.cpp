// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/SaveData.h"

#include <utility>

// Returns -1 in custom-general files, where items are switched off. A new item goes into slot
// count + 1, because slot 0 is the blank default.
int32_t SThingTable::AddThing(int32_t ownerId, int32_t kind)
{
    if (context && context->fileKind == FILE_KIND_GENERALS)
        return -1;
    // Fails when every slot is taken or the next id would not fit the item map of 65535 keys. For
    // example, with maxThingId 0xFFFD the new id is 0xFFFE, the last key below the map length.
    if (count >= capacity || maxThingId >= 0xFFFE)
        return -1;
    ++count;
    SThingRec& rec = records[static_cast<size_t>(count)];
    rec.kind = static_cast<int16_t>(kind);
    rec.ownerKind = 2;
    rec.ownerId = ownerId;
    ++maxThingId;
    rec.id = static_cast<int32_t>(maxThingId);
    // Maps the new id to its slot, so FindRecord finds it.
    indexMap[maxThingId] = static_cast<uint16_t>(count);
    return rec.id;
}

void SSaveData::SwapContents(SSaveData& other)
{
    using std::swap;
    swap(nationTable, other.nationTable);
    swap(generalTable, other.generalTable);
    swap(thingTable, other.thingTable);
    swap(teamTable, other.teamTable);
    swap(fieldTable, other.fieldTable);
    swap(cityTable, other.cityTable);
    swap(treasuryCounts, other.treasuryCounts);
    swap(head, other.head);
    swap(tail, other.tail);
    // Only the kind is exchanged; each object keeps its own name tables.
    swap(context.fileKind, other.context.fileKind);
    // The swaps above also exchanged the tables' context and item-table pointers, so each object
    // must point its tables back at its own members.
    LinkTables();
    other.LinkTables();
}

void SSaveData::LinkTables()
{
    generalTable.thingTable = &thingTable;
    generalTable.context = &context;
    thingTable.context = &context;
}
