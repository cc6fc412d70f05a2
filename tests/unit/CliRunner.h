// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs build/bin/tarnedit-cli (or another program of build/bin) as a child process (no shell) inside a scratch directory and
// collects its exit status, stdout and stderr.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "NonRootUser.h"
#include "ScratchDirectory.h"

struct SCliResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string ReadFileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    WriteFileBytes(path, std::string(bytes.begin(), bytes.end()));
}

class SCliSandbox {
public:
    SCliSandbox() { std::filesystem::create_directories(TablesDir()); }
    SCliSandbox(const SCliSandbox&) = delete;
    SCliSandbox& operator=(const SCliSandbox&) = delete;

    std::filesystem::path Path(const std::string& name) const { return scratch_.Path() / name; }
    // An empty table directory: every table falls back to its defaults.
    std::filesystem::path TablesDir() const { return scratch_.Path() / "tables"; }

    // tarnedit-cli ARGS, exactly as given.
    SCliResult RunRaw(const std::vector<std::string>& args) const { return RunProgram("tarnedit-cli", args); }

    // Any program of build/bin. asUser: as nobody when the tests run as root (whom no permission
    // stops), with the sandbox given to nobody. A program still running after 30 seconds is
    // killed: status -1.
    SCliResult RunProgram(const std::string& name, const std::vector<std::string>& args, bool asUser = false) const
    {
        const std::filesystem::path outPath = Path(".stdout");
        const std::filesystem::path errPath = Path(".stderr");
        if (asUser && !GiveToNobody(scratch_.Path()))
            return {};
        SCliResult result;
        result.status = RunChildProcess(std::string(TARNEDIT_BIN_DIR) + "/" + name, args, outPath, errPath, asUser);
        result.out = ReadFileText(outPath);
        result.err = ReadFileText(errPath);
        return result;
    }

    // Whether nobody may run the programs of build/bin from where they are (not when the build
    // lies in a folder only root may enter).
    bool UserMayRunPrograms() const { return RunProgram("tarnedit-cli", {"--version"}, true).status == 0; }

    // tarnedit-cli --tables <empty table dir> ARGS.
    SCliResult Run(const std::vector<std::string>& args, bool asUser = false) const
    {
        std::vector<std::string> all{"--tables", TablesDir().string()};
        all.insert(all.end(), args.begin(), args.end());
        return RunProgram("tarnedit-cli", all, asUser);
    }

private:
    SScratchDirectory scratch_{"tarnedit-cli-test"};
};

inline int LineCount(const std::string& text)
{
    int lines = 0;
    for (char c : text)
        lines += c == '\n' ? 1 : 0;
    return lines;
}
