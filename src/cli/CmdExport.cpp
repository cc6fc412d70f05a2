// export FILE PAGE [--csv] [-o OUT] [--click COL]... [--nation ID] [--filter TEXT]: a page's cells
// exactly as the editor's 输出 writes them, or as a spreadsheet (CSV).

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

struct SPageName {
    std::string_view name;
    PageKind kind;
};

constexpr SPageName kPageNames[] = {
    {"nations", PageKind::Nations}, {"cities", PageKind::Cities}, {"generals", PageKind::Generals},
    {"teams", PageKind::Teams},     {"corps", PageKind::Fields},  {"items", PageKind::Things},
};

std::optional<PageKind> FindPage(std::string_view name)
{
    for (const SPageName& page : kPageNames)
        if (page.name == name)
            return page.kind;
    return std::nullopt;
}

struct SExportOptions {
    std::vector<std::string> positional;
    std::optional<std::string> out;
    std::vector<int32_t> clicks;
    std::optional<int32_t> nation;
    std::string filter;
    bool csv = false;
};

// Fills `options`; returns an error text for a malformed command line, empty when it is fine.
std::string ParseExportArgs(const CliArgs& args, SExportOptions& options)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--csv") {
            options.csv = true;
        } else if (arg == "-o") {
            if (!hasValue)
                return "-o needs a file name";
            options.out = args[++i];
        } else if (arg == "--click") {
            int32_t column = 0;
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
    return {};
}

// The nation ids of the file, as ranges: "1 to 36", "1 to 10, 12, 14 to 36".
std::string NationIdRanges(const SSaveData& data)
{
    std::vector<int32_t> ids;
    const int32_t count = std::min<int32_t>(data.nationTable.count, int32_t(data.nationTable.records.size()) - 1);
    for (int32_t i = 1; i <= count; ++i)
        ids.push_back(data.nationTable.records[static_cast<size_t>(i)].id);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    std::string text;
    for (size_t i = 0; i < ids.size();) {
        size_t j = i;
        while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1)
            ++j;
        if (j < i + 2)
            j = i;  // two neighbours read better one by one
        text += (text.empty() ? "" : ", ") + std::to_string(ids[i]);
        if (j > i)
            text += " to " + std::to_string(ids[j]);
        i = j + 1;
    }
    return text;
}

// --nation names a nation of the file: the items page counts that nation's treasury.
std::string CheckNation(const SSaveData& data, const std::string& path, int32_t nation)
{
    if (data.fileKind == FILE_KIND_GENERALS)
        return "--nation " + std::to_string(nation) + ": " + path + " is a custom-general file and has no nations";
    const std::string ids = NationIdRanges(data);
    if (ids.empty())
        return "--nation " + std::to_string(nation) + ": " + path + " has no nations";
    const size_t index = data.nationTable.IndexOf(nation);
    const bool held = index != 0 && index <= static_cast<size_t>(data.nationTable.count) &&
                      data.nationTable.records[index].id == nation;
    if (!held)
        return "--nation " + std::to_string(nation) + ": no such nation in " + path + " (nations " + ids + ")";
    return {};
}

}  // namespace

int RunExport(SCliContext& context, const CliArgs& args)
{
    SExportOptions options;
    if (const std::string problem = ParseExportArgs(args, options); !problem.empty())
        return UsageError(problem);
    const std::optional<PageKind> kind = FindPage(options.positional[1]);
    if (!kind)
        return UsageError("unknown page " + options.positional[1] +
                          " (nations, cities, generals, teams, corps, items)");
    if (options.nation && *kind != PageKind::Things)
        return UsageError("--nation applies to the items page only");

    const std::unique_ptr<SPageLogic> page = MakePage(*kind);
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
    g_pSaveData = &data;
    page->Bind(&data);
    if (options.nation) {
        // Rows as the nation edit dialog builds them for its item grid.
        SetThingPageNation(*page, *options.nation);
        page->BuildItemList();
    } else {
        page->RefreshList();
    }
    for (int32_t column : options.clicks)
        page->HeaderClick(column);
    page->SetFilter(options.filter);
    const std::string text = options.csv ? ExportPageCsv(*page) : ExportPageText(*page);
    g_pSaveData = nullptr;

    if (!options.out) {
        WriteStdout(text);
        return CLI_OK;
    }
    std::string reason;
    if (!WriteFileReplacing(*options.out, reinterpret_cast<const uint8_t*>(text.data()), text.size(), &reason))
        return FileError(*options.out, reason);
    return CLI_OK;
}
