// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the sixteen text tables at full size, and the display conversion over a table of
// Traditional-edition names.

#include <benchmark/benchmark.h>

#include "tables/NameTables.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

// A table directory with every file filled to its table's capacity, in GBK, CR LF line ends.
class FullTableDirectory {
public:
    // mkdtemp replaces the XXXXXX in place with a unique name and creates the directory; without a
    // directory there is nothing to load, so the program aborts.
    FullTableDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-tables-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern;
        const std::string name = Utf8ToGbk("名称");
        const std::pair<const char*, int> files[] = {
            {"city.txt", 400},      {"general.txt", 2000},   {"GeneralName.txt", 2000},
            {"BFMagic.txt", 1000},  {"SFMagic.txt", 1000},   {"GenSkill.txt", 100},
            {"ArmyGroupSkill.txt", 100}, {"ArmySkill.txt", 100}, {"SuperAtk.txt", 700},
            {"Soldier.txt", 200},   {"Format.txt", 20},      {"Title.txt", 300},
            {"ResID.txt", 200},     {"ResIDEvent.txt", 200},
        };
        for (const auto& [fileName, lines] : files) {
            // Binary mode keeps the CR LF exactly as written; each stream is closed when its loop
            // pass ends.
            std::ofstream out(path_ + "/" + fileName, std::ios::binary);
            for (int id = 0; id < lines; ++id)
                out << id << ' ' << name << id << "\r\n";
        }
        const std::string types[] = {Utf8ToGbk("剑"), Utf8ToGbk("坐骑"), Utf8ToGbk("道具"),
                                     Utf8ToGbk("消耗品"), Utf8ToGbk("宝物")};
        std::ofstream thing(path_ + "/thing.txt", std::ios::binary);
        // The third field cycles through the five types, so thing 7 gets types[2].
        for (int id = 0; id < 1000; ++id)
            thing << id << ' ' << name << id << ' ' << types[id % 5] << "\r\n";
        // Both streams close when the constructor returns, so every file is complete before the
        // first load.
        std::ofstream level(path_ + "/GenLV.txt", std::ios::binary);
        for (int lv = 1; lv < 100; ++lv)
            level << lv << ' ' << lv * lv * 100 << "\r\n";
    }
    // Removes the directory with all its files.
    ~FullTableDirectory() { std::filesystem::remove_all(path_); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

void BM_LoadAllTables(benchmark::State& state)
{
    // Made once per benchmark run, outside the loop, so only the loading is timed.
    const FullTableDirectory directory;
    for (auto _ : state) {
        SNameTables tables(directory.Path());
        // Index 1999 is the last of general.txt's 2000 lines.
        benchmark::DoNotOptimize(tables.generalTxt[1999]);
    }
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// 2000 Big5 names of three characters each, taken from the common Big5 range.
std::vector<std::string> Big5Names()
{
    std::vector<std::string> names;
    for (int i = 0; i < 2000; ++i) {
        std::string name;
        for (int c = 0; c < 3; ++c) {
            // The lead byte stays in 0xA4 to 0xC5 and the trail byte in 0xA1 to 0xFE; for i = 1, c
            // = 0 they are 0xAB and 0xAE.
            const int code = (i * 7 + c * 131) % (0xC6 - 0xA4);
            name += static_cast<char>(0xA4 + code);
            name += static_cast<char>(0xA1 + (i * 13 + c * 29) % 94);
        }
        names.push_back(name);
    }
    return names;
}

void BM_ToSimplifiedNames(benchmark::State& state)
{
    SNameTables tables;
    // Marks the tables as a Traditional-edition set before any name is converted.
    tables.traditional = true;
    const std::vector<std::string> names = Big5Names();
    for (auto _ : state)
        for (const std::string& name : names)
            benchmark::DoNotOptimize(tables.ToSimplified(name));
    // Each iteration converts all 2000 names.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(names.size()));
}
BENCHMARK(BM_ToSimplifiedNames)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
