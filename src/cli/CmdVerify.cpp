// SPDX-License-Identifier: GPL-3.0-or-later
// verify FILE: a load-then-save in memory must give back the file's bytes.

#include <algorithm>
#include <string>

#include "cli/CliCommon.h"
#include "savedata/FileIO.h"
#include "savedata/SaveData.h"
#include "savedata/SaveWriter.h"

int RunVerify(SCliContext&, const CliArgs& args)
{
    if (args.size() != 1)
        return UsageError("verify takes one FILE");
    SSaveData data;
    SFileBytes original;
    if (!LoadSaveBytes(data, args[0], original))
        return CLI_FILE_ERROR;
    // The image is compared piece by piece as it is produced; the first difference stops it.
    size_t same = 0;  // bytes that match so far
    const bool identical = SerializeSave(data, [&](const uint8_t* bytes, size_t length) {
        const size_t start = same;
        const size_t common = std::min(length, original.size() - start);
        same = start + static_cast<size_t>(std::mismatch(bytes, bytes + common, original.data() + start).first - bytes);
        return same == start + length;  // go on while every byte of the piece matched
    });
    if (identical && same == original.size()) {
        WriteStdout("identical\n");
        return CLI_OK;
    }
    WriteStdout("differs at offset " + std::to_string(same) + "\n");
    return CLI_DIFFERS;
}
