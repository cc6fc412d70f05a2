// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far a long piece of work running on a thread of its own has come, and the request to stop
// it, shared with the thread that shows the progress.

#include <atomic>
#include <cstdint>

struct SWorkProgress {
    std::atomic<int64_t> done{0};
    std::atomic<int64_t> total{0};  // 0: not known yet
    std::atomic<bool> cancel{false};
};
