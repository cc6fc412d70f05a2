// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an edit changed, kept so that it can be undone. Before the edit writes, the records it will
// touch are copied whole; once it wrote, KeepOnlyChanges drops every copy and keeps of each record
// only the words, lists and texts that differ (RecordChanges.h). Restoring them puts the data back
// exactly as it was; comparing them with the data tells whether the edit changed anything at all.

#include <cstdint>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "edits/RecordChanges.h"
#include "savedata/RecordImages.h"
#include "savedata/SaveData.h"

class SDataSnapshot {
public:
    // Keep the record that this id resolves to (record 0 for an unknown id is never written by an
    // edit and is not kept). Keeping a record twice keeps its first image.
    void KeepNation(const SSaveData& data, int32_t id) { Keep(nations_, data.nationTable, id); }
    void KeepCity(const SSaveData& data, int32_t id) { Keep(cities_, data.cityTable, id); }
    void KeepGeneral(const SSaveData& data, int32_t id) { Keep(generals_, data.generalTable, id); }
    void KeepTeam(const SSaveData& data, int32_t id) { Keep(teams_, data.teamTable, id); }
    void KeepField(const SSaveData& data, int32_t id) { Keep(fields_, data.fieldTable, id); }
    // A general and, because equipment changes go through them, the item instances he carries,
    // and the item table's count so that instances added later are taken away again.
    void KeepGeneralWithEquipment(const SSaveData& data, int32_t id);
    // The general table's count and the general record at an index (for records appended past the
    // count, which no id reaches yet), with the id's map entry.
    void KeepGeneralSlot(const SSaveData& data, size_t index, int32_t id);

    // After the edit wrote: keeps of each kept record only what differs from the data now.
    void KeepOnlyChanges(const SSaveData& data);

    // Puts back what KeepOnlyChanges kept.
    void Restore(SSaveData& data) const;
    // True when every kept value and count equals the data's.
    bool Matches(const SSaveData& data) const;
    bool Empty() const;
    void Clear() { *this = SDataSnapshot(); }

    // Room for this many more records of a kind, made at once rather than as they come.
    template <class Rec>
    void MakeRoom(size_t records)
    {
        SKept<Rec>& kept = KeptOf<Rec>(*this);
        kept.images.reserve(kept.images.size() + records);
        kept.indexes.reserve(kept.indexes.size() + records);
        kept.copied.reserve(kept.copied.size() + records);
    }

    // Keep the records these ids resolve to, room made for all of them at once.
    template <class Rec>
    void KeepRecords(const SRecordTable<Rec>& table, const std::vector<int32_t>& ids)
    {
        MakeRoom<Rec>(ids.size());
        SKept<Rec>& kept = KeptOf<Rec>(*this);
        for (const int32_t id : ids)
            Keep(kept, table, id);
    }

    // The indexes of the records of one kind that were kept, in the order kept, changed or not.
    template <class Rec>
    const std::vector<uint32_t>& KeptIndexes() const
    {
        return KeptOf<Rec>(*this).indexes;
    }

    // After KeepOnlyChanges, with the data as the edit left it: the record at `index` as it was
    // before the edit.
    template <class Rec>
    Rec RecordBefore(const SRecordTable<Rec>& table, size_t index) const
    {
        Rec record = table.records[index];
        KeptOf<Rec>(*this).changes.PutBack(index, record);
        return record;
    }

private:
    // The records of one kind: copied whole until the edit wrote, then their changes alone.
    template <class Rec>
    struct SKept {
        SRecordImages<Rec> images;          // until KeepOnlyChanges
        std::unordered_set<size_t> copied;  // the indexes of `images`
        std::vector<uint32_t> indexes;      // each record kept once, in the order kept
        SRecordChanges<Rec> changes;        // from KeepOnlyChanges on
        bool empty() const { return indexes.empty(); }
    };

    // The kept records of one kind, of a snapshot or a const one.
    template <class Rec, class Snapshot>
    static auto& KeptOf(Snapshot& snapshot)
    {
        if constexpr (std::is_same_v<Rec, SNationRec>)
            return snapshot.nations_;
        else if constexpr (std::is_same_v<Rec, SCityRec>)
            return snapshot.cities_;
        else if constexpr (std::is_same_v<Rec, SGeneralRec>)
            return snapshot.generals_;
        else if constexpr (std::is_same_v<Rec, STeamRec>)
            return snapshot.teams_;
        else if constexpr (std::is_same_v<Rec, SFieldRec>)
            return snapshot.fields_;
        else
            return snapshot.things_;
    }

    template <class Rec>
    static void Keep(SKept<Rec>& kept, const SRecordTable<Rec>& table, int32_t id)
    {
        KeepIndex(kept, table, table.IndexOf(id));
    }
    template <class Rec>
    static void KeepIndex(SKept<Rec>& kept, const SRecordTable<Rec>& table, size_t index)
    {
        if (index == 0 || index >= table.records.size() || !kept.copied.insert(index).second)
            return;
        kept.images.emplace_back(index, table.records[index]);
        kept.indexes.push_back(static_cast<uint32_t>(index));
    }

    struct SThingTableState {
        bool kept = false;
        int32_t count = 0;
        uint32_t maxThingId = 0;
    };
    struct SGeneralTableState {
        bool kept = false;
        int32_t count = 0;
        std::vector<std::pair<size_t, uint16_t>> mapEntries;  // key, index
    };

    SKept<SNationRec> nations_;
    SKept<SCityRec> cities_;
    SKept<SGeneralRec> generals_;
    SKept<STeamRec> teams_;
    SKept<SFieldRec> fields_;
    SKept<SThingRec> things_;
    SThingTableState thingTable_;
    SGeneralTableState generalTable_;
};
