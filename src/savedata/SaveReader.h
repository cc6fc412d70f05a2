#pragma once
// Reads a save file or custom-general file into an SSaveData. Every offset, count, length and id
// is checked before use; a file that is damaged or outside the model is rejected with a reason
// and leaves the data (and the name tables' custom names) exactly as they were.

#include <cstddef>
#include <cstdint>
#include <string>

struct SSaveData;

struct SReadError {
    std::string message;    // English, for the command-line tool and logs
    std::string messageZh;  // Simplified Chinese (UTF-8), for the editor's message box
};

// Reads the file at `path`. Returns false with `error` filled when the file cannot be read or is
// rejected. importMode: the import of generals (g_fileKind is left alone).
bool ReadSave(SSaveData& data, const std::string& path, bool importMode, SReadError* error = nullptr);

// The same on bytes already in memory.
bool ReadSaveBytes(SSaveData& data, const uint8_t* bytes, size_t length, bool importMode,
                   SReadError* error = nullptr);
