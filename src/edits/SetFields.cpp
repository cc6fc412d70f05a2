// SPDX-License-Identifier: GPL-3.0-or-later
#include "edits/SetFields.h"

#include <type_traits>
#include <utility>

#include "savedata/SaveData.h"

SSetFields::SSetFields(BlockKind kind, const std::vector<int32_t>& ids, const std::vector<SWordValue>& words,
                       const std::vector<STextValue>& texts, SStepName name)
    : kind_(kind), name_(std::move(name))
{
    // Every id gets the same words and texts; the other constructor takes values for each record.
    records_.reserve(ids.size());
    for (const int32_t id : ids)
        records_.push_back({id, words, texts});
}

SSetFields::SSetFields(BlockKind kind, std::vector<SRecordFields> records, SStepName name)
    : kind_(kind), records_(std::move(records)), name_(std::move(name))
{
}

void SSetFields::KeepBefore(const SSaveData& data, SDataSnapshot& before) const
{
    // The ids are in the order of records_, so KeptIndexes and EditedIds follow that order, and an
    // id listed twice is kept once.
    std::vector<int32_t> ids;
    ids.reserve(records_.size());
    for (const SRecordFields& record : records_)
        ids.push_back(record.id);
    // The five kinds named here are the same ones Write names, so every kind written is also kept
    // first.
    switch (kind_) {
    case BlockKind::Nation: before.KeepRecords(data.nationTable, ids); break;
    case BlockKind::City: before.KeepRecords(data.cityTable, ids); break;
    case BlockKind::General: before.KeepRecords(data.generalTable, ids); break;
    case BlockKind::Team: before.KeepRecords(data.teamTable, ids); break;
    case BlockKind::Field: before.KeepRecords(data.fieldTable, ids); break;
    }
}

template <class Rec>
void SSetFields::WriteRecords(SRecordTable<Rec>& table) const
{
    // Block words are four bytes each; a word number outside 0 to words - 1 is skipped, not
    // written.
    const int words = static_cast<int>(Rec::kBlockSize / 4);
    for (const SRecordFields& fields : records_) {
        const size_t index = table.IndexOf(fields.id);
        // KeepIndex skips index 0 in the same way, so the snapshot and the writing agree on it.
        if (index == 0)
            continue;  // record 0 stands for every unknown id and is never written
        Rec& record = table.records[index];
        // Values are set in the order given, so a word listed twice ends with its last value.
        for (const SWordValue& value : fields.words)
            if (value.word >= 0 && value.word < words)
                record.SetWord(value.word, value.value);
        // Only generals have texts; for every other kind the texts of a record are ignored.
        if constexpr (std::is_same_v<Rec, SGeneralRec>) {
            for (const STextValue& value : fields.texts)
                if (value.index >= 0 && value.index < static_cast<int>(record.texts.size()))
                    record.texts[static_cast<size_t>(value.index)] = value.bytes;
        }
    }
}

void SSetFields::Write(SSaveData& data) const
{
    switch (kind_) {
    case BlockKind::Nation: WriteRecords(data.nationTable); break;
    case BlockKind::City: WriteRecords(data.cityTable); break;
    case BlockKind::General: WriteRecords(data.generalTable); break;
    case BlockKind::Team: WriteRecords(data.teamTable); break;
    case BlockKind::Field: WriteRecords(data.fieldTable); break;
    }
}

SStepName SetFieldsText(BlockKind kind, size_t recordCount)
{
    const int count = static_cast<int>(recordCount);
    switch (kind) {
    case BlockKind::Nation: return {UI_COUNT("EditSteps", "修改 %n 个国家"), count};
    case BlockKind::City: return {UI_COUNT("EditSteps", "修改 %n 座城市"), count};
    case BlockKind::General: return {UI_COUNT("EditSteps", "修改 %n 名武将"), count};
    case BlockKind::Team: return {UI_COUNT("EditSteps", "修改 %n 支队伍"), count};
    case BlockKind::Field: return {UI_COUNT("EditSteps", "修改 %n 个军团"), count};
    }
    // For a kind that no case names, the nation text serves, with the same count.
    return {UI_COUNT("EditSteps", "修改 %n 个国家"), count};
}
