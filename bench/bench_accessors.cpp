// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "savedata/Accessors.h"
#include "savedata/GeneralLayout.h"
#include "savedata/SaveFormat.h"
#include "tables/NameTables.h"

namespace {

// A save with 1999 generals (ids 1..1999, the whole map): a third named from GeneralName.txt, a third custom, a third unnamed.
constexpr int32_t kGenerals = static_cast<int32_t>(SGeneralTable::kMapLength) - 1;

// Fills a name table and 1999 general records once, outside the timed loop; `tables` is declared
// before `data`, so it is built first and destroyed last while `data` points at it.
struct SGeneralsFixture {
    SNameTables tables;
    SSaveData data;

    SGeneralsFixture()
    {
        data.context.nameTables = &tables;
        for (int i = 0; i < SNameTables::kGeneralNameCapacity; ++i)
            tables.generalNameTxt[static_cast<size_t>(i)] = Utf8ToGbk("武将名") + std::to_string(i);
        for (size_t i = 0; i < tables.customGeneralNames.size(); ++i)
            tables.customGeneralNames[i] = Utf8ToGbk("自建") + std::to_string(i);
        data.generalTable.ResetTable();
        data.generalTable.count = kGenerals;
        for (int32_t id = 1; id <= kGenerals; ++id) {
            SGeneralRec& general = data.generalTable.records[static_cast<size_t>(id)];
            general.id = id;
            // Each id picks its name id by residue: id 3 keeps 3, id 4 gets kCustomNameIdBase + 4,
            // id 5 gets 5005; custom ids repeat every 500 generals.
            const int32_t nameId = id % 3 == 0 ? id : id % 3 == 1 ? saveformat::kCustomNameIdBase + id % 500 : 5000 + id;
            general.SetWord(generalword::kNameId, nameId);
            // Each id maps to its own record slot, so a lookup by id lands on the record just
            // filled.
            data.generalTable.indexMap[static_cast<size_t>(id)] = static_cast<uint16_t>(id);
        }
    }
};

void BM_GeneralDisplayNames(benchmark::State& state)
{
    SGeneralsFixture fixture;
    // One iteration resolves every general's display name once; DoNotOptimize keeps each result
    // from being discarded.
    for (auto _ : state)
        for (int32_t id = 1; id <= kGenerals; ++id)
            benchmark::DoNotOptimize(GetDisplayName(fixture.data, id, NAME_GENERAL));
    // Counting 1999 items per iteration makes the report give names per second.
    state.SetItemsProcessed(state.iterations() * kGenerals);
}
BENCHMARK(BM_GeneralDisplayNames);

}  // namespace

BENCHMARK_MAIN();
