// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows only: another program holding a file open without sharing it for deletion, for a while
// (tests/helpers/hold_file_windows.cpp), as a scanner, an indexer, a sync client or the game does.

#include <string>

class SFileHolder {
public:
    // Starts the holder on `path` (the program's own text for paths) for `milliseconds` and returns
    // once it holds the file. Holding() is false when it could not be started or never held it.
    SFileHolder(const std::string& path, unsigned milliseconds);
    // Ends the holder if it still runs.
    ~SFileHolder();
    SFileHolder(const SFileHolder&) = delete;
    SFileHolder& operator=(const SFileHolder&) = delete;

    bool Holding() const { return holding_; }

private:
    void* process_ = nullptr;
    bool holding_ = false;
};
