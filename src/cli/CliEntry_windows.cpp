// SPDX-License-Identifier: GPL-3.0-or-later
// Windows hands its console programs their arguments in UTF-16: taken whole through wmain and
// passed on in UTF-8, so that a save named in Chinese opens whatever the console's code page.

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/CliCommon.h"
#include "tables/WidePath.h"

int wmain(int argc, wchar_t** wargv)
{
    // Exports and reports are bytes (GBK, CR LF): the C library must not turn LF into CR LF.
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i)
        args.push_back(Utf8Path(wargv[i]));
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    return RunCli(argc, argv.data());
}
