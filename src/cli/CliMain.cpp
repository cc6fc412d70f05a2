// SPDX-License-Identifier: GPL-3.0-or-later
// tarnedit-cli: reads the global options and hands the rest to one command.

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "Version.h"
#include "cli/CliCommon.h"
#include "savedata/FileSizeLimit.h"
#include "tables/NameTables.h"

namespace {

// Pairs a command word with the function that runs it; RunCli matches the word exactly.
struct SCommand {
    std::string_view name;
    int (*run)(SCliContext&, const CliArgs&);
};

constexpr SCommand kCommands[] = {
    {"info", RunInfo}, {"roundtrip", RunRoundtrip}, {"verify", RunVerify}, {"export", RunExport}, {"diff", RunDiff},
    {"set", RunSet},   {"apply", RunApply},
};

}  // namespace

// Global options must come before the command word: the first argument that does not start with
// '-' ends the option loop. -h and --version return at once, even if an unknown option follows
// them.
int RunCli(int argc, char** argv)
{
    FailWritesPastFileSizeLimit();
    SCliContext context;
    bool tablesGiven = false;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            WriteStdout(UsageText());
            return CLI_OK;
        }
        if (arg == "--version") {
            WriteStdout("tarnedit-cli " TARNEDIT_VERSION "\n" TARNEDIT_LICENSE_NOTICE "\n" TARNEDIT_COPYRIGHT "\n");
            return CLI_OK;
        }
        if (arg == "--traditional") {
            context.traditional = true;
        } else if (arg == "--tables") {
            if (i + 1 >= argc)
                return UsageError("--tables needs a directory");
            context.tablesDir = argv[++i];
            tablesGiven = true;
        } else if (arg.starts_with("--tables=")) {
            // 9 is the length of "--tables=".
            context.tablesDir = std::string(arg.substr(9));
            tablesGiven = true;
        } else if (arg.starts_with("-")) {
            return UsageError("unknown option " + std::string(arg));
        } else {
            break;
        }
    }
    if (i >= argc)
        return UsageError("no command given");
    // Only a directory given by the user is checked; the found or default directory is used as it
    // is.
    if (tablesGiven && !IsDirectory(context.tablesDir))
        return FileError(context.tablesDir, "not a directory");
    if (!tablesGiven) {
        const std::string found = FindTablesNear(ExecutableDirectory());
        context.tablesDir = found.empty() ? ExecutableDirectory() : found;
    }

    const std::string_view name = argv[i];
    // The command gets only the arguments after its own name.
    const CliArgs args(argv + i + 1, argv + argc);
    for (const SCommand& command : kCommands) {
        if (command.name != name)
            continue;
        const int status = command.run(context, args);
        // Stdout is flushed even when the command failed. A failed flush replaces the command's
        // status with the file-error status, using the errno that fflush set.
        if (!FlushStdout())
            return FileError("stdout", std::string("cannot write: ") + std::strerror(errno));
        return status;
    }
    return UsageError("unknown command " + std::string(name));
}
