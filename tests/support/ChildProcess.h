// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting another program of the build (no shell), its stdout and stderr going to files.

#include <filesystem>
#include <string>
#include <vector>

// Runs `program` (a path; on Windows ".exe" may be left off) with `args`, waits for it and returns
// its exit status, or -1 when it could not be started, did not exit normally or was still running
// after 30 seconds (then it is killed). The arguments are the program's own text for paths (UTF-8
// on Windows). asUser: as nobody when the tests run as root (see NonRootUser.h).
int RunChildProcess(const std::string& program, const std::vector<std::string>& args,
                    const std::filesystem::path& stdoutFile, const std::filesystem::path& stderrFile,
                    bool asUser = false);
