// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/FileSizeLimit.h"

#include <csignal>

// Ignoring SIGXFSZ makes an oversized write fail with EFBIG instead.
void FailWritesPastFileSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }
