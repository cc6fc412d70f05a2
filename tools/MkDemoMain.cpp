// SPDX-License-Identifier: GPL-3.0-or-later
// tarnedit-mkdemo [BUILD_DIR]: writes the game's text tables beside the executables in
// BUILD_DIR/bin and the demo files in BUILD_DIR/demo. Files whose bytes are already right are
// left alone, so that running it before every start costs little.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "DemoWorld.h"
#include "savedata/FileIO.h"
#include "savedata/SaveData.h"
#include "savedata/SaveWriter.h"
#include "tables/NameTables.h"

namespace {

namespace fs = std::filesystem;

constexpr uint64_t kDemoSeed = 20260208;
constexpr uint64_t kStressSeed = 1999;
constexpr uint64_t kGeneralsSeed = 184;

// Writes the bytes to `path` unless the file holds them already (safe replace, as a save is written).
bool WriteIfChanged(const fs::path& path, const uint8_t* bytes, size_t length)
{
    SFileBytes existing;
    if (ReadWholeFile(path.string(), existing, nullptr) && existing.size() == length &&
        std::equal(existing.begin(), existing.end(), bytes))
        return true;
    std::string reason;
    if (WriteFileReplacing(path.string(), bytes, length, &reason))
        return true;
    std::fprintf(stderr, "tarnedit-mkdemo: %s: %s\n", path.string().c_str(), reason.c_str());
    return false;
}

bool WriteIfChanged(const fs::path& path, const std::string& text)
{
    return WriteIfChanged(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

bool WriteDemoFile(const fs::path& path, const SSaveData& data)
{
    const std::vector<uint8_t> image = SerializeSave(data);
    const bool ok = WriteIfChanged(path, image.data(), image.size());
    if (ok)
        std::printf("%s\n", path.string().c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::fprintf(stderr, "usage: tarnedit-mkdemo [BUILD_DIR]\n");
        return 64;
    }
    // Default: the build directory that holds this program's bin directory.
    const fs::path buildDir = argc == 2 ? fs::path(argv[1]) : fs::path(ExecutableDirectory()).parent_path();
    const fs::path binDir = buildDir / "bin";
    const fs::path demoDir = buildDir / "demo";
    std::error_code error;
    fs::create_directories(binDir, error);
    fs::create_directories(demoDir, error);
    if (!fs::is_directory(binDir) || !fs::is_directory(demoDir)) {
        std::fprintf(stderr, "tarnedit-mkdemo: %s: cannot create the bin and demo directories\n", buildDir.string().c_str());
        return 1;
    }

    bool ok = true;
    for (const STableFile& table : MakeTableFiles())
        ok = WriteIfChanged(binDir / table.name, table.content) && ok;

    // The demo saves belong to the Simplified edition, so the editor beside these tables starts
    // with 繁体版 off. A setting the user already chose is left alone.
    const fs::path settings = binDir / "TarnEdit.ini";
    if (!fs::exists(settings))
        ok = WriteIfChanged(settings, "[TarnEdit]\nLanguage=0\n") && ok;

    {
        SSaveData demo;
        BuildSave(demo, kDemoWorld, kDemoSeed);
        ok = WriteDemoFile(demoDir / "demo.sav", demo) && ok;
    }
    {
        SSaveData generals;
        BuildCustomGeneralFile(generals, kCustomGeneralFileGenerals, kGeneralsSeed);
        ok = WriteDemoFile(demoDir / "generals.sav", generals) && ok;
    }
    {
        SSaveData stress;
        BuildSave(stress, kStressWorld, kStressSeed);
        ok = WriteDemoFile(demoDir / "stress.sav", stress) && ok;
    }
    return ok ? 0 : 1;
}
