// SPDX-License-Identifier: GPL-3.0-or-later
// Typing into the filter box of the 20000-team page of stress.sav: the time of one keystroke,
// for a two-character name and for a number. The files come from tarnedit-mkdemo, found as
// bench_readwrite finds them (TARNEDIT_DEMO_DIR, TARNEDIT_TABLES_DIR).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "pages/PageLogic.h"
#include "savedata/FileIO.h"
#include "savedata/SaveData.h"
#include "savedata/SaveReader.h"
#include "tables/NameTables.h"

namespace {

namespace fs = std::filesystem;

std::string FromEnvironment(const char* name, const fs::path& fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : fallback.string();
}

// stress.sav read once, its team page built, the row texts not yet kept.
struct SStressTeams {
    SNameTables tables{FromEnvironment("TARNEDIT_TABLES_DIR", ExecutableDirectory())};
    SSaveData data;
    std::unique_ptr<SPageLogic> page = MakePage(PageKind::Teams);
    bool ok = false;

    SStressTeams()
    {
        data.context.nameTables = &tables;
        const std::string demo =
            FromEnvironment("TARNEDIT_DEMO_DIR", fs::path(ExecutableDirectory()).parent_path() / "demo");
        SReadError error;
        ok = ReadSave(data, demo + "/stress.sav", false, &error);
        page->Bind(&data);
        page->RefreshList();
    }

    // The first two characters of the ruler's name (column 8) of a team from the middle of the
    // page that has one (UTF-8).
    std::string TwoCharacterName()
    {
        for (int row = page->RowCount() / 2; row < page->RowCount(); ++row) {
            const std::string name = GbkToUtf8(page->CellText(row, 8));
            if (name.size() >= 6)
                return name.substr(0, 6);  // two CJK characters in UTF-8
        }
        return {};
    }
};

SStressTeams& Stress()
{
    static SStressTeams stress;
    return stress;
}

// One keystroke: the filter goes from the first character to the whole text (and back), as typing
// and deleting the last character do; the row texts are kept from before.
void TypeKeystrokes(benchmark::State& state, const std::string& text, const std::string& firstCharacter)
{
    SStressTeams& stress = Stress();
    if (!stress.ok || stress.page->RowCount() < 20000) {
        state.SkipWithError("stress.sav with 20000 teams is needed (run tarnedit-mkdemo first)");
        return;
    }
    stress.page->SetFilter(firstCharacter);
    stress.page->ShownCount();
    bool whole = true;
    int shown = 0;
    for (auto _ : state) {
        stress.page->SetFilter(whole ? text : firstCharacter);
        shown = stress.page->ShownCount();
        benchmark::DoNotOptimize(shown);
        whole = !whole;
    }
    stress.page->SetFilter("");
    state.counters["rows"] = stress.page->RowCount();
    state.counters["shown"] = shown;
}

void BM_FilterTeamsByName(benchmark::State& state)
{
    const std::string name = Stress().TwoCharacterName();
    state.SetLabel(name);
    TypeKeystrokes(state, name, name.substr(0, 3));
}
BENCHMARK(BM_FilterTeamsByName)->Unit(benchmark::kMillisecond);

void BM_FilterTeamsByNumber(benchmark::State& state) { TypeKeystrokes(state, "12", "1"); }
BENCHMARK(BM_FilterTeamsByNumber)->Unit(benchmark::kMillisecond);

// The first keystroke after the rows or their values changed (an edit, a sort): every cell's
// text is made once.
void BM_FilterTeamsFirstKeystroke(benchmark::State& state)
{
    SStressTeams& stress = Stress();
    if (!stress.ok) {
        state.SkipWithError("stress.sav is needed (run tarnedit-mkdemo first)");
        return;
    }
    for (auto _ : state) {
        stress.page->RowsChanged();
        stress.page->SetFilter("1");
        benchmark::DoNotOptimize(stress.page->ShownCount());
    }
    stress.page->SetFilter("");
}
BENCHMARK(BM_FilterTeamsFirstKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
