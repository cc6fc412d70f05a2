// SPDX-License-Identifier: GPL-3.0-or-later
// export FILE PAGE [--csv | --xlsx] [-o OUT] [--click COL]... [--nation ID] [--filter TEXT]: a
// page's cells exactly as the editor's 输出 writes them, or for a spreadsheet (CSV, a workbook).

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/CliCommon.h"
#include "pages/PageLogic.h"
#include "savedata/FileIO.h"
#include "savedata/SaveData.h"

namespace {

// The two positional arguments are FILE and PAGE. The clicks are kept in the order given. When
// neither csv nor xlsx is set, the editor's GBK text export is used.
struct SExportOptions {
    std::vector<std::string> positional;
    std::optional<std::string> out;
    std::vector<int32_t> clicks;
    std::optional<int32_t> nation;
    std::string filter;
    bool csv = false;
    bool xlsx = false;
};

// Fills `options`; returns an error text for a malformed command line, empty when it is fine.
std::string ParseExportArgs(const CliArgs& args, SExportOptions& options)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--csv") {
            options.csv = true;
        } else if (arg == "--xlsx") {
            options.xlsx = true;
        } else if (arg == "-o") {
            if (!hasValue)
                return "-o needs a file name";
            options.out = args[++i];
        } else if (arg == "--click") {
            int32_t column = 0;
            // The value is checked before i moves past it, so a bad value stops parsing instead of
            // being skipped.
            if (!hasValue || !ParseInt32(args[i + 1], column))
                return "--click needs a column number";
            options.clicks.push_back(column);
            ++i;
        } else if (arg == "--nation") {
            int32_t nation = 0;
            if (!hasValue || !ParseInt32(args[i + 1], nation))
                return "--nation needs a nation id";
            options.nation = nation;
            ++i;
        } else if (arg == "--filter") {
            if (!hasValue)
                return "--filter needs a text";
            options.filter = args[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            return "unknown export option " + arg;
        } else {
            options.positional.push_back(arg);
        }
    }
    if (options.positional.size() != 2)
        return "export takes FILE and PAGE";
    if (options.csv && options.xlsx)
        return "--csv and --xlsx cannot be combined";
    // An .xlsx workbook is not written to stdout, so it needs an output file.
    if (options.xlsx && !options.out)
        return "--xlsx needs -o FILE.xlsx";
    return {};
}

}  // namespace

int RunExport(SCliContext& context, const CliArgs& args)
{
    SExportOptions options;
    if (const std::string problem = ParseExportArgs(args, options); !problem.empty())
        return UsageError(problem);
    // The page is found, and the click columns are checked, before the file is read, so these
    // usage errors appear even for a file that cannot be read.
    const std::optional<PageKind> kind = FindPage(options.positional[1]);
    if (!kind)
        return UsageError("unknown page " + options.positional[1] +
                          " (nations, cities, generals, teams, corps, items)");
    if (options.nation && *kind != PageKind::Things)
        return UsageError("--nation applies to the items page only");

    const std::unique_ptr<SPageLogic> page = MakePage(*kind);
    // Valid columns run from 0 to ColumnCount() - 1; a page with 5 columns accepts 0 to 4.
    for (int32_t column : options.clicks)
        if (column < 0 || column >= page->ColumnCount())
            return UsageError("column " + std::to_string(column) + " is outside the page (0 to " +
                              std::to_string(page->ColumnCount() - 1) + ")");

    SSaveData data;
    if (!LoadSave(context, data, options.positional[0]))
        return CLI_FILE_ERROR;
    if (options.nation)
        if (const std::string problem = CheckNation(data, options.positional[0], *options.nation); !problem.empty())
            return UsageError(problem);
    // The page must be bound to the data before its rows are built.
    page->Bind(&data);
    if (options.nation) {
        // Rows as the nation edit dialog builds them for its item grid.
        SetThingPageNation(*page, *options.nation);
        page->BuildItemList();
    } else {
        page->RefreshList();
    }
    // The clicks are replayed after the rows exist and before the filter, in the order they were
    // given, matching the steps in the editor.
    for (int32_t column : options.clicks)
        page->HeaderClick(column);
    page->SetFilter(options.filter);
    std::string text;
    std::string reason;
    bool made = true;
    // Only the workbook export can fail. Its -o is always set here, because ParseExportArgs
    // refuses --xlsx without -o.
    if (options.xlsx)
        made = ExportPageXlsx(*page, PageCaption(*kind), text, &reason);
    else
        text = options.csv ? ExportPageCsv(*page) : ExportPageText(*page);
    if (!made)
        return FileError(*options.out, reason);

    if (!options.out) {
        // A CSV is sent out as UTF-8 and the plain export as GBK; a workbook never reaches this
        // line.
        WriteStdout(text, options.csv ? EOutputText::Utf8 : EOutputText::Gbk);
        return CLI_OK;
    }
    // The text buffer is written byte for byte, so the workbook's binary contents go out
    // unchanged.
    if (!WriteFileReplacing(*options.out, reinterpret_cast<const uint8_t*>(text.data()), text.size(), &reason))
        return FileError(*options.out, reason);
    return CLI_OK;
}
