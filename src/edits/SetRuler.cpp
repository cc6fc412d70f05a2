// SPDX-License-Identifier: GPL-3.0-or-later
#include "edits/SetRuler.h"

#include "savedata/NationLayout.h"

SSetRuler::SSetRuler(int32_t nationId, int32_t generalId) : nationId_(nationId), generalId_(generalId) {}

std::unique_ptr<SSetRuler> SSetRuler::FromChoice(int32_t nationId, const std::vector<int32_t>& offered,
                                                 int chosenIndex)
{
    if (chosenIndex < 0 || static_cast<size_t>(chosenIndex) >= offered.size())
        return nullptr;
    return std::make_unique<SSetRuler>(nationId, offered[static_cast<size_t>(chosenIndex)]);
}

void SSetRuler::KeepBefore(const SSaveData& data, SDataSnapshot& before) const
{
    before.KeepNation(data, nationId_);
}

void SSetRuler::Write(SSaveData& data) const
{
    const size_t index = data.nationTable.IndexOf(nationId_);
    if (index == 0)
        return;  // record 0 stands for every unknown id and is never written
    SetNationRuler(data.nationTable.records[index], generalId_);
}
