#pragma once
// Runs build/bin/tarnedit-cli (or another program of build/bin) as a child process (no shell) inside a scratch directory and
// collects its exit status, stdout and stderr.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "NonRootUser.h"

extern char** environ;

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
    SCliSandbox()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarnedit-cli-test-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
        std::filesystem::create_directories(TablesDir());
    }
    ~SCliSandbox()
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    SCliSandbox(const SCliSandbox&) = delete;
    SCliSandbox& operator=(const SCliSandbox&) = delete;

    std::filesystem::path Path(const std::string& name) const { return dir_ / name; }
    // An empty table directory: every table falls back to its defaults.
    std::filesystem::path TablesDir() const { return dir_ / "tables"; }

    // tarnedit-cli ARGS, exactly as given.
    SCliResult RunRaw(const std::vector<std::string>& args) const { return RunProgram("tarnedit-cli", args); }

    // Any program of build/bin. asUser: as nobody when the tests run as root (whom no permission
    // stops), with the sandbox given to nobody. A program still running after 30 seconds is
    // killed: status -1.
    SCliResult RunProgram(const std::string& name, const std::vector<std::string>& args, bool asUser = false) const
    {
        const std::string program = std::string(TARNEDIT_BIN_DIR) + "/" + name;
        std::vector<std::string> all{program};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : all)
            argv.push_back(arg.data());
        argv.push_back(nullptr);

        const std::string outPath = Path(".stdout").string();
        const std::string errPath = Path(".stderr").string();
        const bool dropRoot = asUser && ::geteuid() == 0;
        if (dropRoot && ::chown(dir_.c_str(), kNobody, kNoGroup) != 0)
            return {};
        SCliResult result;
        const pid_t pid = ::fork();
        if (pid == 0) {
            // Only calls that are safe between fork and exec.
            const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0)
                ::_exit(126);
            ::alarm(30);
            if (asUser && !LeaveRoot())
                ::_exit(126);
            ::execve(program.c_str(), argv.data(), environ);
            ::_exit(127);
        }
        int status = 0;
        if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            result.status = WEXITSTATUS(status);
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
    std::filesystem::path dir_;
};

inline int LineCount(const std::string& text)
{
    int lines = 0;
    for (char c : text)
        lines += c == '\n' ? 1 : 0;
    return lines;
}
