// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Before-images of the records an edit touches, taken before it writes. Restoring them puts the
// data back exactly as it was; comparing them with the data tells whether the edit changed
// anything at all.

#include <cstdint>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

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

    void Restore(SSaveData& data) const;
    // True when every kept record and count equals the data's.
    bool Matches(const SSaveData& data) const;
    bool Empty() const;
    void Clear() { *this = SDataSnapshot(); }

    // Keep the records these ids resolve to, room made for all of them at once.
    template <class Rec>
    void KeepRecords(const SRecordTable<Rec>& table, const std::vector<int32_t>& ids)
    {
        SKept<Rec>& kept = KeptOf<Rec>(*this);
        kept.records.reserve(kept.records.size() + ids.size());
        for (const int32_t id : ids)
            Keep(kept, table, id);
    }

    // The kept before-images of one kind of record, as (record index, record), in the order kept.
    template <class Rec>
    const auto& KeptRecords() const
    {
        return KeptOf<Rec>(*this).records;
    }

private:
    // Before-images by record index, each index once.
    template <class Rec>
    struct SKept {
        SRecordImages<Rec> records;
        std::unordered_set<size_t> indexes;
        bool empty() const { return records.empty(); }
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
        if (index == 0 || index >= table.records.size() || !kept.indexes.insert(index).second)
            return;
        kept.records.emplace_back(index, table.records[index]);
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
