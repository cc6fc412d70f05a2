// SPDX-License-Identifier: GPL-3.0-or-later
#include "edits/ImportGenerals.h"

#include <algorithm>

#include "savedata/Accessors.h"
#include "savedata/GeneralLayout.h"
#include "savedata/SaveFormat.h"
#include "savedata/SaveReader.h"
#include "savedata/TextCut.h"

SImportSource::SImportSource(const std::string& tablesDirectory, bool traditional) : tables(tablesDirectory)
{
    // The pointer refers to this object's own tables, which is why the struct cannot be copied: a
    // copy would still point at the original's tables.
    tables.traditional = traditional;
    data.context.nameTables = &tables;
}

bool SImportSource::Read(const std::string& path, SReadError* error)
{
    return ReadSave(data, path, true, error);
}

SImportGenerals::SImportGenerals(const SSaveData& target, const SSaveData& source, const std::vector<int32_t>& ids)
{
    // Room below the cap: a target count of 95 gives 4, a negative count counts as 0, and a count
    // of 99 or more gives 0.
    const auto room = static_cast<size_t>(std::max(kMaxImportTarget - std::max(target.generalTable.count, 0), 0));
    for (const int32_t id : ids) {
        if (generals_.size() >= room)
            break;
        const size_t index = source.generalTable.IndexOf(id);
        // A skipped id is counted in leftOut_, just as the ids beyond the room are.
        if (index == 0)
            continue;  // no general of the source has this id
        SGeneralRec& general = generals_.emplace_back();
        CopyGeneral(general, source.generalTable.records[index]);
        std::string name = GetDisplayName(source, id, NAME_GENERAL);
        if (target.context.nameTables)
            name = target.context.nameTables->ToTraditional(name);
        // The file keeps at most 49 bytes of a name, and the banner is the name's first character.
        std::string& fullName = general.texts[generaltext::kFullName];
        fullName = CutText(name, saveformat::kMaxTextLength);
        // Two bytes of the cut name are its first double-byte character, the banner name.
        general.texts[generaltext::kBanner] = CutText(fullName, 2);
    }
    // Both the ids with no such general and those past the room.
    leftOut_ = ids.size() - generals_.size();
}

void SImportGenerals::KeepBefore(const SSaveData& data, SDataSnapshot& before) const
{
    // Keeps the slots just past the count: with count 97 and three generals, slots 98 and 99 are
    // kept and the loop stops at 100. KeepGeneralSlot also keeps the table's count and the map
    // entry, so Revert lowers the count again.
    const int32_t count = data.generalTable.count;
    for (size_t i = 1; i <= generals_.size(); ++i) {
        const int64_t k = int64_t{count} + static_cast<int64_t>(i);
        if (k > kMaxImportTarget || k < 1)
            break;
        before.KeepGeneralSlot(data, static_cast<size_t>(k), static_cast<int32_t>(k));
    }
}

void SImportGenerals::Write(SSaveData& data) const
{
    SGeneralTable& table = data.generalTable;
    for (const SGeneralRec& general : generals_) {
        // These stops mirror KeepBefore's, so no slot is written that was not kept first.
        if (table.count >= kMaxImportTarget || table.count < 0)
            break;
        const int32_t k = table.count + 1;
        const auto index = static_cast<size_t>(k);
        // A slot the records vector does not reach is not written; KeepIndex keeps no such index
        // either.
        if (index >= table.records.size())
            break;
        // In a custom-general file record k carries id k; the new general takes that slot.
        SGeneralRec& slot = table.records[index];
        CopyGeneral(slot, general);
        slot.id = k;
        table.indexMap[index] = static_cast<uint16_t>(k);
        // Raising the count each round makes the next general take the following slot.
        table.count = k;
    }
}
