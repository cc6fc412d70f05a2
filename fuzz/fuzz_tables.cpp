// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the text-table loader: the input becomes a table file that every loader
// reads, and each of its lines is split into fields. Short inputs also go through both
// Traditional/Simplified conversions.

#include "tables/NameTables.h"
#include "tables/TextLoader.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class ScratchDirectory {
public:
    ScratchDirectory()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-tables-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        path_ = pattern;
    }
    ~ScratchDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

bool WriteFile(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ScratchDirectory directory;
    static SNameTables tables;
    static const std::string thingPath = JoinPath(directory.Path(), "thing.txt");
    static bool initialised = (tables.InitItemTypeNames(), true);
    (void)initialised;

    if (!WriteFile(thingPath, data, size))
        std::abort();
    tables.LoadThingTable(directory.Path());
    tables.LoadNameTable(thingPath, tables.cityTxt, 0, 301, "C");
    tables.LoadNameTable(thingPath, tables.resIdTxt, SNameTables::kResIDEventBase, 0, "");
    tables.LoadNameTable(thingPath, tables.formatTxt, 0, 0, "");
    tables.LoadLevelTable(thingPath, tables.levelThresholds, 2);

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ForEachLineOf(text, [](std::string_view line) {
        for (int n = 0; n <= 4; ++n) {
            int32_t value = 0;
            GetField(line, n, value);
        }
        AtoiBytes(line);
    });

    if (size <= 256) {
        tables.traditional = true;
        const std::string input(text);
        const std::string simplified = tables.ToSimplified(input);
        if (simplified.size() > input.size())
            std::abort();  // the display conversion must never grow a text
        tables.ToTraditional(simplified);
        tables.ToTraditional(input);
        GbkToUtf8(input);
        Utf8ToGbk(input);
        tables.traditional = false;
    }
    return 0;
}
