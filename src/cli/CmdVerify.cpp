// verify FILE: a load-then-save in memory must give back the file's bytes.

#include <algorithm>
#include <string>

#include "cli/CliCommon.h"
#include "savedata/SaveData.h"
#include "savedata/SaveWriter.h"

int RunVerify(SCliContext& context, const CliArgs& args)
{
    if (args.size() != 1)
        return UsageError("verify takes one FILE");
    SSaveData data;
    std::vector<uint8_t> original;
    if (!LoadSave(context, data, args[0], &original))
        return CLI_FILE_ERROR;
    const std::vector<uint8_t> written = SerializeSave(data);
    const auto [at, _] = std::mismatch(original.begin(), original.end(), written.begin(), written.end());
    if (at == original.end() && original.size() == written.size()) {
        WriteStdout("identical\n");
        return CLI_OK;
    }
    WriteStdout("differs at offset " + std::to_string(at - original.begin()) + "\n");
    return CLI_DIFFERS;
}
