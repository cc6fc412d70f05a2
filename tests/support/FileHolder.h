// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows only: another program holding a file open for a while (tests/helpers/hold_file_windows.cpp),
// as a scanner, an indexer, a sync client or the game does.

#include <string>

// What the other program lets others do with the file it holds.
enum class EHolderSharing {
    ReadWrite,  // read and write it, not delete or rename it
    All,        // delete it too, which still keeps anyone from replacing it while it is open
};

class SFileHolder {
public:
    // Starts the holder on `path` (the program's own text for paths) for `milliseconds` and returns
    // once it holds the file. Holding() is false when it could not be started or never held it.
    SFileHolder(const std::string& path, unsigned milliseconds, EHolderSharing sharing = EHolderSharing::ReadWrite);
    // Ends the holder if it still runs.
    ~SFileHolder();
    SFileHolder(const SFileHolder&) = delete;
    SFileHolder& operator=(const SFileHolder&) = delete;

    bool Holding() const { return holding_; }

private:
    void* process_ = nullptr;
    bool holding_ = false;
};
