// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "NonRootUser.h"

// The environment the child gets, passed unchanged to execve.
extern char** environ;

int RunChildProcess(const std::string& program, const std::vector<std::string>& args,
                    const std::filesystem::path& stdoutFile, const std::filesystem::path& stderrFile, bool asUser)
{
    // argv[0] is the program's path, then the arguments; argv points into `all`, which must
    // outlive execve.
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only calls that are safe between fork and exec.
        const int out = ::open(stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // A file that cannot be opened or redirected ends the child with 126, which the parent
        // returns as an ordinary exit status.
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0)
            ::_exit(126);
        ::alarm(30);
        // Root is left only after the output files are opened. The 30-second alarm survives execve
        // and kills the program by SIGALRM.
        if (asUser && !LeaveRoot())
            ::_exit(126);
        ::execve(program.c_str(), argv.data(), environ);
        ::_exit(127);
    }
    int status = 0;
    // A child killed by a signal, the alarm included, is not WIFEXITED and gives -1, as does a
    // failed fork.
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        return WEXITSTATUS(status);
    return -1;
}
