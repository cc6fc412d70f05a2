// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the commands of tarnedit-cli share: the context built from the global options, the exit
// statuses, error reporting, and reading and writing whole files.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/CliOutput.h"
#include "savedata/LargeMemory.h"

class SNameTables;
struct SSaveData;

enum CliExit : int {
    CLI_OK = 0,
    CLI_DIFFERS = 1,     // verify or diff found a difference
    CLI_FILE_ERROR = 2,  // a file cannot be read, is rejected or cannot be written
    CLI_USAGE = 64,
};

struct SCliContext {
    std::string tablesDir;
    bool traditional = false;  // --traditional: the file's names are Big5

    // The name tables of tablesDir, loaded on first use.
    SNameTables& Tables();

private:
    std::shared_ptr<SNameTables> tables_;
};

using CliArgs = std::vector<std::string>;

// The usage text, printed with every usage error and by --help.
const char* UsageText();

// Reports a usage error (one line, then the usage text) on stderr; returns CLI_USAGE.
int UsageError(const std::string& reason);

// The whole tool: the global options, then one command. The arguments are the program's own text
// for paths (see tables/LocalFiles.h); the platform's entry point hands them over.
int RunCli(int argc, char** argv);
// Reports a file that cannot be read or written (one line naming it) on stderr; returns CLI_FILE_ERROR.
int FileError(const std::string& path, const std::string& reason);

// Reads a save or custom-general file as the editor opens it, bound to the
// context's name tables. On failure reports it and returns false; `bytes` receives the file.
bool LoadSave(SCliContext& context, SSaveData& data, const std::string& path, SFileBytes* bytes = nullptr);

// The same for commands that only look at the file or write it out again: the name tables are not
// loaded (the custom names the reader finds are not kept anywhere), and `bytes` receives the file.
bool LoadSaveBytes(SSaveData& data, const std::string& path, SFileBytes& bytes);

// --nation names a nation of the file (the items page counts that nation's treasury): empty, or
// what is wrong, naming `path` and the nations it has.
std::string CheckNation(const SSaveData& data, const std::string& path, int32_t nation);

// Writes an edited file: to `out`, or over `file` the way the editor saves, after keeping the file
// as it was read (`original`, taken over) beside it as FILE.bak. Reports a failure; returns the
// exit status.
int WriteEditedFile(const std::string& file, const std::optional<std::string>& out, const SSaveData& data,
                    SFileBytes& original);

// A whole decimal int32 ("12", "-3"); false for anything else.
bool ParseInt32(const std::string& text, int32_t& value);

// The commands.
int RunInfo(SCliContext& context, const CliArgs& args);
int RunRoundtrip(SCliContext& context, const CliArgs& args);
int RunVerify(SCliContext& context, const CliArgs& args);
int RunExport(SCliContext& context, const CliArgs& args);
int RunDiff(SCliContext& context, const CliArgs& args);
int RunSet(SCliContext& context, const CliArgs& args);
int RunApply(SCliContext& context, const CliArgs& args);
