#pragma once
// Starting another program of the build (no shell), its stdout and stderr going to files.

#include <filesystem>
#include <string>
#include <vector>

// Runs `program` (a path; on Windows ".exe" may be left off) with `args`, waits for it and returns
// its exit status, or -1 when it could not be started or did not exit normally. The arguments are
// the program's own text for paths (UTF-8 on Windows).
int RunChildProcess(const std::string& program, const std::vector<std::string>& args,
                    const std::filesystem::path& stdoutFile, const std::filesystem::path& stderrFile);
