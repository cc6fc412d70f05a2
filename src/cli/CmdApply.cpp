// SPDX-License-Identifier: GPL-3.0-or-later
// apply FILE TABLE [-o OUT] [--dry-run] [--page PAGE] [--nation ID]: the cells of a spreadsheet
// (CSV or .xlsx) that differ from the file, written as one edit and printed as diff prints them;
// when any cell cannot come back, every such cell is listed and nothing is written.

#include <optional>
#include <string>
#include <vector>

#include "cli/CliCommon.h"
#include "cli/DiffReport.h"
#include "edits/SetFields.h"
#include "pages/TableChanges.h"
#include "savedata/FileIO.h"
#include "savedata/FormatText.h"
#include "savedata/SaveData.h"
#include "savedata/SaveReader.h"

namespace {

struct SApplyOptions {
    std::string file;
    std::string table;
    std::optional<std::string> out;
    bool dryRun = false;
    STableTarget target;
};

std::string ParseApplyArgs(const CliArgs& args, SApplyOptions& options)
{
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--dry-run") {
            options.dryRun = true;
        } else if (arg == "-o" || arg == "--page" || arg == "--nation") {
            if (!hasValue)
                return arg + " needs a value";
            const std::string& value = args[++i];
            int32_t nation = 0;
            if (arg == "-o") {
                options.out = value;
            } else if (arg == "--page") {
                options.target.page = FindPage(value);
                if (!options.target.page)
                    return "unknown page " + value + " (nations, cities, generals, teams, corps, items)";
            } else if (!ParseInt32(value, nation)) {
                return "--nation needs a nation id";
            } else {
                options.target.nation = nation;
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            return "unknown apply option " + arg;
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2)
        return "apply takes FILE and TABLE";
    options.file = positional[0];
    options.table = positional[1];
    return {};
}

// Every cell that cannot come back, up to the number kept; exit 64 (2 for a table that cannot be read).
int ReportRefusals(const std::string& table, const STableComparison& comparison)
{
    if (comparison.unreadable) {
        WriteStderr("tarnedit-cli: " + comparison.readError.message + "\n");
        return CLI_FILE_ERROR;
    }
    if (!comparison.error.empty()) {
        WriteStderr("tarnedit-cli: " + table + ": " + comparison.error + "\n");
        return CLI_USAGE;
    }
    if (const std::string edition = EditionProblemText(comparison, true); !edition.empty())
        WriteStderr("tarnedit-cli: " + table + ": " + edition + "\n");
    WriteStderr(
        FormatText("tarnedit-cli: %s: %zu 处修改不能导入，文件没有改动：\n", table.c_str(), comparison.refusalCount));
    for (const STableRefusal& refusal : comparison.refusals)
        WriteStderr("  " + RefusalLine(refusal) + "\n");
    if (comparison.refusalCount > comparison.refusals.size())
        WriteStderr(FormatText("  ……另有 %zu 处\n", comparison.refusalCount - comparison.refusals.size()));
    return CLI_USAGE;
}

}  // namespace

int RunApply(SCliContext& context, const CliArgs& args)
{
    SApplyOptions options;
    if (const std::string problem = ParseApplyArgs(args, options); !problem.empty())
        return UsageError(problem);

    SSaveData data;
    SFileBytes original;
    if (!LoadSave(context, data, options.file, &original))
        return CLI_FILE_ERROR;
    if (options.target.nation)
        if (const std::string problem = CheckNation(data, options.file, *options.target.nation); !problem.empty())
            return UsageError(problem);
    const STableComparison comparison = CompareTableFile(options.table, data, options.target, nullptr);
    if (comparison.Refused())
        return ReportRefusals(options.table, comparison);

    const std::unique_ptr<SSetFields> edit = MakeTableEdit(comparison);
    if (!edit)
        return CLI_OK;
    edit->Apply(data);
    if (!edit->Changed(data))
        return CLI_OK;
    // Lines wait until the file is written: a failed write prints no change.
    SDiffReport report(context.Tables(), false);
    DiffEdit(report, edit->Before(), data, edit->Kind());
    if (!options.dryRun)
        if (const int status = WriteEditedFile(options.file, options.out, data, original); status != CLI_OK)
            return status;
    report.Flush();
    return CLI_OK;
}
