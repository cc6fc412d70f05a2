// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the largest demo save (stress.sav) beside a plain copy of the same bytes,
// the check for a change on disk that runs whenever the editor's window becomes active, and
// loading the demo's sixteen text tables.
//
// The files come from tarnedit-mkdemo: TARNEDIT_DEMO_DIR names the demo directory and
// TARNEDIT_TABLES_DIR the tables (scripts/run-benchmarks sets both; by default the demo directory
// beside this program's bin directory and bin itself). Copies are written into the demo directory.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "savedata/FileIO.h"
#include "savedata/OpenedFile.h"
#include "savedata/SaveData.h"
#include "savedata/SaveReader.h"
#include "savedata/SaveWriter.h"
#include "tables/NameTables.h"

namespace {

namespace fs = std::filesystem;

std::string FromEnvironment(const char* name, const fs::path& fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : fallback.string();
}

std::string DemoDir() { return FromEnvironment("TARNEDIT_DEMO_DIR", fs::path(ExecutableDirectory()).parent_path() / "demo"); }
std::string TablesDir() { return FromEnvironment("TARNEDIT_TABLES_DIR", ExecutableDirectory()); }
std::string StressPath() { return DemoDir() + "/stress.sav"; }

// What the editor does: open (parse into the model), then save (serialise, temporary file, rename).
void BM_ReadWriteStress(benchmark::State& state)
{
    SNameTables tables;
    SSaveData data;
    data.context.nameTables = &tables;
    const std::string out = DemoDir() + "/bench-readwrite.sav";
    for (auto _ : state) {
        SReadError error;
        if (!ReadSave(data, StressPath(), false, &error)) {
            state.SkipWithError(error.message.c_str());
            break;
        }
        if (!WriteSave(data, out)) {
            state.SkipWithError("cannot write the copy");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(StressPath())));
    fs::remove(out);
}

// The same bytes moved without the model: read the file, write it elsewhere the same safe way.
void BM_PlainCopyStress(benchmark::State& state)
{
    const std::string out = DemoDir() + "/bench-copy.sav";
    for (auto _ : state) {
        SFileBytes bytes;
        SReadError error;
        if (!ReadWholeFile(StressPath(), bytes, &error) || !WriteFileReplacing(out, bytes.data(), bytes.size(), nullptr)) {
            state.SkipWithError("cannot copy stress.sav");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(StressPath())));
    fs::remove(out);
}

// For reference: a copy through the standard streams, without flushing to disk.
void BM_StreamCopyStress(benchmark::State& state)
{
    const std::string out = DemoDir() + "/bench-stream.sav";
    for (auto _ : state) {
        std::ifstream in(StressPath(), std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::ofstream copy(out, std::ios::binary | std::ios::trunc);
        copy.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    fs::remove(out);
}

// Whether another program wrote the open file: size, time and a hash of its bytes.
void BM_DiskStateStress(benchmark::State& state)
{
    SOpenedFile file;
    SFileBytes bytes;
    SFileIdentity identity;
    if (!ReadWholeFile(StressPath(), bytes, nullptr, &identity)) {
        state.SkipWithError("cannot read stress.sav");
        return;
    }
    file.Opened(StressPath(), std::move(bytes), identity);
    for (auto _ : state) {
        if (file.DiskState() != EDiskState::Unchanged) {
            state.SkipWithError("stress.sav changed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * identity.size);
}

void BM_LoadDemoTables(benchmark::State& state)
{
    const std::string dir = TablesDir();
    for (auto _ : state) {
        SNameTables tables(dir);
        benchmark::DoNotOptimize(tables.generalNameTxt[1]);
    }
}

BENCHMARK(BM_ReadWriteStress)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainCopyStress)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StreamCopyStress)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DiskStateStress)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadDemoTables)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!fs::exists(StressPath())) {
        std::fprintf(stderr, "bench_readwrite: %s not found; run tarnedit-mkdemo (make demo) first\n",
                     StressPath().c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
