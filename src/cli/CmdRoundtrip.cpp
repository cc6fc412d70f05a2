// SPDX-License-Identifier: GPL-3.0-or-later
// roundtrip IN OUT: read IN as the editor opens it and save it as OUT.

#include <string>

#include "cli/CliCommon.h"
#include "savedata/FileIO.h"
#include "savedata/SaveData.h"
#include "savedata/SaveWriter.h"

int RunRoundtrip(SCliContext&, const CliArgs& args)
{
    if (args.size() != 2)
        return UsageError("roundtrip takes IN and OUT");
    SSaveData data;
    SFileBytes in;
    // A rejected file stops here: OUT is neither created nor touched.
    if (!LoadSaveBytes(data, args[0], in))
        return CLI_FILE_ERROR;
    std::string reason;
    if (!WriteSave(data, args[1], &reason))
        return FileError(args[1], reason.empty() ? "cannot write" : reason);
    return CLI_OK;
}
