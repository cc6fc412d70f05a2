// SPDX-License-Identifier: GPL-3.0-or-later
// Header clicks on large pages and the cells of one screen of the general page.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "../tests/unit/PagesFixture.h"
#include "savedata/GeneralLayout.h"

namespace {

// Generals are added for ids 1 to kGenerals - 1, so the page holds 1999 of them, and team members
// and general places are drawn from that same range.
constexpr int kGenerals = 2000;
constexpr int kTeams = 20000;
constexpr int kCities = 300;
constexpr int kFields = 500;

// A large save: 2000 named generals with levels, titles and equipment; 300 cities and 500 army
// corps shared by 20 nations; 20000 teams of up to five generals each.
struct SLargeSave {
    // Holds the name tables and the save data that every page in this file binds to.
    SPagesFixture f;

    SLargeSave()
    {
        // Level k needs k * k * 100, so level 10 needs 10000; entry 0 keeps its default.
        for (int k = 1; k < 100; ++k)
            f.names.levelThresholds[static_cast<size_t>(k)] = k * k * 100;
        // Titles 1 to 299 are filled, so the title word id % 300 set below is always 0 or a filled
        // entry.
        for (int k = 1; k < 300; ++k)
            f.names.titleTxt[static_cast<size_t>(k)] = Utf8ToGbk("官爵") + std::to_string(k);
        for (int k = 1; k < 700; ++k)
            f.names.superAtkTxt[static_cast<size_t>(k)] = Utf8ToGbk("必杀") + std::to_string(k);
        // Things 1 to 999 get a name and a category that cycles 2, 3, 1 for k = 1, 2, 3.
        for (int k = 1; k < 1000; ++k) {
            f.names.thingTxt[static_cast<size_t>(k)] = Utf8ToGbk("物品") + std::to_string(k);
            f.names.itemCategories[static_cast<size_t>(k)] = 1 + k % 3;
        }
        for (int32_t id = 1; id < kGenerals; ++id) {
            const std::string name = Utf8ToGbk("武将") + std::to_string(id);
            SGeneralRec& g = f.AddGeneral(id, id, name.c_str());
            for (int w = 0; w < generalword::kCopiedWords; ++w)
                g.SetWord(w, (id * 7919 + w * 104729) % 1000);
            // These words are set after the loop, so where their indices fall among the copied
            // words they replace its values.
            g.SetWord(generalword::kNameId, id);
            g.SetWord(generalword::kTitle, id % 300);
            g.SetWord(generalword::kSuperAttack, id % 700);
            // Experience grows with id, for example 1999 * 37 = 73963, and stays below 900000.
            g.SetWord(generalword::kExperience, id * 37 % 900000);
            for (int k = 0; k < 3; ++k) {
                // Each general owns a block of three thing ids, 3 to 5 for general 1 and 5997 to
                // 5999 for general 1999, so no two generals share one.
                const int32_t thingId = id * 3 + k;
                SThingRec& thing = SPagesFixture::Add(f.data.thingTable, thingId);
                // The kind is 1 + thingId % 999, always in 1 to 999, which are the things named
                // above.
                thing.kind = static_cast<int16_t>(1 + (id * 3 + k) % 999);
                thing.ownerKind = 2;
                thing.ownerId = id;
                f.data.generalTable.FindRecord(id).things[static_cast<size_t>(k)] = thingId;
            }
            f.data.generalTable.FindRecord(id).thingCount = 3;
        }
        for (int32_t id = 1; id <= 20; ++id)
            f.AddNation(id, id * 50);
        // City id belongs to nation 1 + id % 20 (city 20 goes to nation 1) and is added to that
        // nation's city list as well.
        for (int32_t id = 1; id <= kCities; ++id) {
            f.AddCity(id, 1 + id % 20);
            f.data.nationTable.FindRecord(1 + id % 20).cities.push_back(id);
        }
        for (int32_t id = 1; id <= kFields; ++id) {
            f.AddField(id, 1 + id % 20);
            f.data.nationTable.FindRecord(1 + id % 20).fields.push_back(id);
        }
        // Teams whose id is not a multiple of 3 are in a city, the others on a field; team 3 is on
        // field 1 + 3 % 500 = 4.
        for (int32_t id = 1; id <= kTeams; ++id) {
            const bool inCity = id % 3 != 0;
            const int32_t place = inCity ? 1 + id % kCities : 1 + id % kFields;
            STeamRec& team = f.AddTeam(id, place, inCity ? 1 : 0, {});
            // id % 6 gives 0 to 5 members, so one team in six is empty.
            team.memberCount = id % 6;
            for (int k = 0; k < team.memberCount; ++k)
                team.members[static_cast<size_t>(k)] = 1 + (id * 5 + k) % (kGenerals - 1);
            // The team is appended to its place's first list, so the city or field record refers
            // back to it.
            if (inCity)
                f.data.cityTable.FindRecord(place).lists[0].push_back(id);
            else
                f.data.fieldTable.FindRecord(place).lists[0].push_back(id);
        }
        // Generals in teams, so that their rulers are found through team, place and nation.
        for (int32_t id = 1; id < kGenerals; ++id) {
            SGeneralRec& g = f.data.generalTable.FindRecord(id);
            // General id is placed in team id * 10, 19990 for general 1999, which stays within the
            // 20000 teams.
            SetGeneralPlace(g, id * 10, generalstatus::kTeamMember);
        }
    }
};

// Built once on first call and shared by every benchmark here; BoundPage calls it before each
// timed loop, so building the save is never timed.
SLargeSave& LargeSave()
{
    static SLargeSave save;
    return save;
}

// Each benchmark gets a fresh page, but its rows point into the one shared save, which lives until
// the program ends.
std::unique_ptr<SPageLogic> BoundPage(PageKind kind)
{
    auto page = MakePage(kind);
    page->Bind(&LargeSave().f.data);
    page->RefreshList();
    return page;
}

// Each iteration is one click on the column: the page alternates largest first and smallest first.
void BM_TeamPageHeaderClick(benchmark::State& state)
{
    auto page = BoundPage(PageKind::Teams);
    const int column = static_cast<int>(state.range(0));
    for (auto _ : state) {
        page->HeaderClick(column);
        // DoNotOptimize keeps the cell read from being dropped by the compiler.
        benchmark::DoNotOptimize(page->CellText(0, 0));
    }
    state.counters["rows"] = page->RowCount();
}
BENCHMARK(BM_TeamPageHeaderClick)->ArgName("column")->Arg(0)->Arg(1)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_GeneralPageHeaderClick(benchmark::State& state)
{
    auto page = BoundPage(PageKind::Generals);
    const int column = static_cast<int>(state.range(0));
    for (auto _ : state) {
        page->HeaderClick(column);
        benchmark::DoNotOptimize(page->CellText(0, 0));
    }
    state.counters["rows"] = page->RowCount();
}
BENCHMARK(BM_GeneralPageHeaderClick)
    ->ArgName("column")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(15)
    ->Arg(23)
    ->Unit(benchmark::kMicrosecond);

// Every cell of one screen: 40 rows from the middle of the page, all 26 columns.
void BM_GeneralPageScreenOfCells(benchmark::State& state)
{
    auto page = BoundPage(PageKind::Generals);
    constexpr int kFirstRow = 1000, kScreenRows = 40;
    // Summed over all iterations and handed to DoNotOptimize once after the loop, so the CellText
    // calls are kept without a call per cell.
    size_t bytes = 0;
    for (auto _ : state) {
        // Rows 1000 to 1039; the column count is asked again for every row.
        for (int r = kFirstRow; r < kFirstRow + kScreenRows; ++r)
            for (int c = 0; c < page->ColumnCount(); ++c)
                bytes += page->CellText(r, c).size();
    }
    benchmark::DoNotOptimize(bytes);
    // 40 rows times the column count, 1040 with 26 columns.
    state.counters["cells"] = kScreenRows * page->ColumnCount();
}
BENCHMARK(BM_GeneralPageScreenOfCells)->Unit(benchmark::kMicrosecond);

}  // namespace

// The library's own main runs every benchmark registered above.
BENCHMARK_MAIN();
