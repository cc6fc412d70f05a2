// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a save file or custom-general file into an SSaveData. Every offset, count, length and id
// is checked before use; a file that is damaged or outside the model is rejected with a reason
// and leaves the data (and the name tables' custom names) exactly as they were.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "savedata/SaveData.h"
#include "tables/NameTables.h"


struct SReadError {
    std::string message;    // English, for the command-line tool and logs
    std::string messageZh;  // Simplified Chinese (UTF-8), for the editor's message box
};

// Reads the file at `path`. Returns false with `error` filled when the file cannot be read or is
// rejected. importMode: the file generals are imported from into an open file of kind
// `documentKind`, whose kind (not this file's) decides how custom generals are numbered.
bool ReadSave(SSaveData& data, const std::string& path, bool importMode, SReadError* error = nullptr,
              int32_t documentKind = FILE_KIND_GENERALS);

// The same on bytes already in memory.
bool ReadSaveBytes(SSaveData& data, const uint8_t* bytes, size_t length, bool importMode,
                   SReadError* error = nullptr, int32_t documentKind = FILE_KIND_GENERALS);

// Custom general names (entry i = name id 200000 + i), as SNameTables::customGeneralNames holds them.
using SCustomNames = std::array<std::string, SNameTables::kCustomNameCapacity>;

// Takes the names of player-made generals from a save's tail: the first "Mark" block whose first
// record carries the tag, up to the first record with a name id below 200000. Entries it finds are
// replaced in `names`; the others stay. Returns false (with `error`, offsets counted from
// `baseOffset`) when a name block is damaged; `names` may then be partly written, so callers pass
// a copy and commit it on success.
bool ReadCustomNames(const uint8_t* tail, size_t length, SCustomNames& names, SReadError* error = nullptr,
                     size_t baseOffset = 0);
