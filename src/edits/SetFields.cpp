#include "edits/SetFields.h"

#include <type_traits>
#include <utility>

#include "savedata/SaveData.h"

SSetFields::SSetFields(BlockKind kind, std::vector<int32_t> ids, std::vector<SWordValue> words,
                       std::vector<STextValue> texts, std::string text)
    : kind_(kind), ids_(std::move(ids)), words_(std::move(words)), texts_(std::move(texts)), text_(std::move(text))
{
}

void SSetFields::KeepBefore(const SSaveData& data, SDataSnapshot& before) const
{
    switch (kind_) {
    case BlockKind::Nation: before.KeepRecords(data.nationTable, ids_); break;
    case BlockKind::City: before.KeepRecords(data.cityTable, ids_); break;
    case BlockKind::General: before.KeepRecords(data.generalTable, ids_); break;
    case BlockKind::Team: before.KeepRecords(data.teamTable, ids_); break;
    case BlockKind::Field: before.KeepRecords(data.fieldTable, ids_); break;
    }
}

template <class Rec>
void SSetFields::WriteRecords(SRecordTable<Rec>& table) const
{
    const int words = static_cast<int>(Rec::kBlockSize / 4);
    for (const int32_t id : ids_) {
        const size_t index = table.IndexOf(id);
        if (index == 0)
            continue;  // record 0 stands for every unknown id and is never written
        Rec& record = table.records[index];
        for (const SWordValue& value : words_)
            if (value.word >= 0 && value.word < words)
                record.SetWord(value.word, value.value);
        if constexpr (std::is_same_v<Rec, SGeneralRec>) {
            for (const STextValue& value : texts_)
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

std::string SetFieldsText(BlockKind kind, size_t recordCount)
{
    const char* counted = "";
    switch (kind) {
    case BlockKind::Nation: counted = " 个国家"; break;
    case BlockKind::City: counted = " 座城市"; break;
    case BlockKind::General: counted = " 名武将"; break;
    case BlockKind::Team: counted = " 支队伍"; break;
    case BlockKind::Field: counted = " 个军团"; break;
    }
    return "修改 " + std::to_string(recordCount) + counted;
}
