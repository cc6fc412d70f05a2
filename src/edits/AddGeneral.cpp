// SPDX-License-Identifier: GPL-3.0-or-later
#include "edits/AddGeneral.h"

bool SAddGeneral::CanAdd(const SSaveData& data)
{
    const int32_t count = data.generalTable.count;
    return count >= 0 && count < kMaxGenerals && static_cast<size_t>(count) + 1 < data.generalTable.records.size();
}

void SAddGeneral::KeepBefore(const SSaveData& data, SDataSnapshot& before) const
{
    if (!CanAdd(data))
        return;
    const size_t index = static_cast<size_t>(data.generalTable.count) + 1;
    const int32_t id = data.generalTable.records[index].id;
    before.KeepGeneralSlot(data, index, id != 0 ? id : static_cast<int32_t>(index));
}

void SAddGeneral::Write(SSaveData& data) const
{
    if (!CanAdd(data))
        return;
    SGeneralTable& generals = data.generalTable;
    const size_t index = static_cast<size_t>(++generals.count);
    // The reader numbers every record of a custom-general file by its position; a table built
    // otherwise gets the same numbering for the record it exposes.
    SGeneralRec& general = generals.records[index];
    if (general.id == 0)
        general.id = static_cast<int32_t>(index);
    const size_t key = static_cast<uint32_t>(general.id) & 0xFFFFu;
    if (key < generals.MapLength() && generals.indexMap[key] == 0)
        generals.indexMap[key] = static_cast<uint16_t>(index);
}
