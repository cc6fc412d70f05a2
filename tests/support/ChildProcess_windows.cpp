// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildProcess.h"

#include <windows.h>

#include "tables/WidePath.h"

namespace {

// One argument as the C runtime's command-line parser reads it back.
std::wstring Quoted(const std::wstring& arg)
{
    // A non-empty argument with no space, tab or quote goes as it is; an empty one becomes "".
    if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos)
        return arg;
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    // Backslashes matter only before a quote. Before an embedded quote they are doubled and one
    // more escapes it: a\"b becomes "a\\\"b".
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

HANDLE InheritableOutput(const std::filesystem::path& path)
{
    // Inheritable, so that CreateProcessW with inheritance on passes them to the child as stdout
    // and stderr; CREATE_ALWAYS empties any earlier output.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

int RunChildProcess(const std::string& program, const std::vector<std::string>& args,
                    const std::filesystem::path& stdoutFile, const std::filesystem::path& stderrFile,
                    bool /*asUser: Windows has no root to leave*/)
{
    std::wstring application = WidePath(program);
    // ".exe" is added only when the last component has no extension at all.
    if (std::filesystem::path(application).extension().empty())
        application += L".exe";
    // The command line begins with the program itself, read back as argv[0].
    std::wstring commandLine = Quoted(application);
    for (const std::string& arg : args)
        commandLine += L" " + Quoted(WidePath(arg));

    const HANDLE out = InheritableOutput(stdoutFile);
    const HANDLE err = InheritableOutput(stderrFile);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    // The child gets no stdin.
    startup.hStdInput = INVALID_HANDLE_VALUE;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    int result = -1;
    // If either output file cannot be opened, nothing is started and the result stays -1.
    if (out != INVALID_HANDLE_VALUE && err != INVALID_HANDLE_VALUE &&
        ::CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                         nullptr, &startup, &process)) {
        DWORD code = 0;
        // A child still running after 30 seconds is killed and leaves -1.
        if (::WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0)
            ::TerminateProcess(process.hProcess, 1);
        else if (::GetExitCodeProcess(process.hProcess, &code))
            result = static_cast<int>(code);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    // The parent's copies of the handles are closed whether or not the child ran.
    if (out != INVALID_HANDLE_VALUE)
        ::CloseHandle(out);
    if (err != INVALID_HANDLE_VALUE)
        ::CloseHandle(err);
    return result;
}
