// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tests that read thousands of files in a row: keep the memory freed between reads in the
// process instead of handing it back to the system each time (glibc; elsewhere nothing to do).

void KeepFreedMemoryInProcess();
