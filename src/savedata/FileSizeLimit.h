// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A write past the process's file-size limit (ulimit -f) must fail with its reason like any other
// failed write, instead of ending the program with SIGXFSZ. Windows has no such limit.

// Call once at start, before anything is written.
void FailWritesPastFileSizeLimit();
