// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliCommon.h"

// POSIX arguments are passed to RunCli as the raw bytes they arrive in.
int main(int argc, char** argv) { return RunCli(argc, argv); }
