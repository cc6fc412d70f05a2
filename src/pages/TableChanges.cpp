#include "pages/TableChanges.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <map>
#include <unordered_map>

#include "edits/SetFields.h"
#include "pages/SpreadsheetCell.h"
#include "savedata/NameText.h"
#include "savedata/SaveData.h"
#include "tables/NameTables.h"

namespace {

constexpr const char* kIdTitle = "编号";
constexpr PageKind kAllPages[] = {PageKind::Nations, PageKind::Cities, PageKind::Generals,
                                  PageKind::Teams,   PageKind::Fields, PageKind::Things};

std::optional<BlockKind> RecordKindOf(PageKind page)
{
    switch (page) {
    case PageKind::Nations: return BlockKind::Nation;
    case PageKind::Cities: return BlockKind::City;
    case PageKind::Generals: return BlockKind::General;
    case PageKind::Teams: return BlockKind::Team;
    case PageKind::Fields: return BlockKind::Field;
    case PageKind::Things: return std::nullopt;
    }
    return std::nullopt;
}

// A number as a spreadsheet may write it: "90", "-5", "90.0", "1.5E+3", spaces around.
bool ParseNumber(std::string_view text, double& value)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && code == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// The page columns the table's columns are, by title: the n-th column of a title is the page's
// n-th column of that title (the city page has two called "??"); -1 for a title the page lacks.
std::vector<int> MatchColumns(const std::vector<std::string>& titles, const SPageLogic& page)
{
    std::vector<int> matched(titles.size(), -1);
    std::vector<bool> taken(static_cast<size_t>(page.ColumnCount()), false);
    for (size_t t = 0; t < titles.size(); ++t) {
        for (int c = 0; c < page.ColumnCount() && !titles[t].empty(); ++c) {
            if (!taken[static_cast<size_t>(c)] && page.Columns()[static_cast<size_t>(c)].title == titles[t]) {
                taken[static_cast<size_t>(c)] = true;
                matched[t] = c;
                break;
            }
        }
    }
    return matched;
}

int MatchedCount(const std::vector<std::string>& titles, PageKind kind)
{
    const std::vector<int> matched = MatchColumns(titles, *MakePage(kind));
    return static_cast<int>(std::count_if(matched.begin(), matched.end(), [](int c) { return c >= 0; }));
}

// The page a table belongs to, or the reason none can be told.
std::optional<PageKind> ChoosePage(const STableSheet& sheet, const STableTarget& target, std::string& error)
{
    if (target.page)
        return target.page;
    if (const std::optional<PageKind> named = FindPage(sheet.name))
        return named;
    std::vector<PageKind> best;
    int bestCount = 0;
    for (const PageKind kind : kAllPages) {
        const int count = MatchedCount(sheet.titles, kind);
        if (count > bestCount)
            best.clear(), bestCount = count;
        if (count == bestCount)
            best.push_back(kind);
    }
    if (best.size() == 1)
        return best.front();
    if (target.preferred && std::find(best.begin(), best.end(), *target.preferred) != best.end())
        return target.preferred;
    std::string pages;
    for (const PageKind kind : best)
        pages += (pages.empty() ? "" : "、") + std::string(PageCaption(kind));
    error = "无法判断表格属于哪一页（" + pages + "都有这些列）。请保留更多的列再试。";
    return std::nullopt;
}

class SComparer {
public:
    SComparer(const STableSheet& sheet, SPageLogic& page, BlockKind kind, STableComparison& result)
        : sheet_(sheet), page_(page), kind_(kind), result_(result),
          columns_(MatchColumns(sheet.titles, page))
    {
    }

    void Run()
    {
        for (size_t t = 0; t < sheet_.titles.size(); ++t)
            if (columns_[t] < 0 && !sheet_.titles[t].empty())
                Refuse(sheet_.titleRow, sheet_.titles[t], "未知的列标题");
        const auto idColumn = std::find(columns_.begin(), columns_.end(), 0);
        if (idColumn == columns_.end()) {
            result_.error = "表格没有“编号”列，无法对应到记录。";
            return;
        }
        idTableColumn_ = static_cast<int>(idColumn - columns_.begin());
        IndexPageRows();
        for (const STableRow& row : sheet_.rows)
            CompareRow(row);
    }

private:
    std::string TitleOf(int column) const
    {
        if (static_cast<size_t>(column) < sheet_.titles.size() && !sheet_.titles[static_cast<size_t>(column)].empty())
            return sheet_.titles[static_cast<size_t>(column)];
        return "第 " + std::to_string(column + 1) + " 列";
    }

    void Refuse(int row, std::string column, std::string reason)
    {
        if (result_.refusals.size() < kMaxListedRefusals)
            result_.refusals.push_back({row, std::move(column), std::move(reason)});
        ++result_.refusalCount;
    }

    // The page rows by the id their 编号 cell shows; a shown id that two rows share leads nowhere.
    void IndexPageRows()
    {
        for (int r = 0; r < page_.RowCount(); ++r) {
            const auto [entry, added] = rowOfId_.emplace(page_.GetItemInt(r, 0), r);
            if (!added)
                entry->second = -1;
        }
    }

    std::string ShownCell(int row, int column) { return GbkToUtf8(page_.CellText(row, column)); }

    void CompareRow(const STableRow& row)
    {
        auto idCell = std::find_if(row.cells.begin(), row.cells.end(),
                                   [&](const auto& cell) { return cell.first == idTableColumn_; });
        const std::string idText = idCell == row.cells.end() ? std::string() : idCell->second;
        double idNumber = 0;
        if (idText.empty())
            return Refuse(row.number, kIdTitle, "没有编号");
        if (!ParseNumber(idText, idNumber) || idNumber != std::trunc(idNumber) || std::fabs(idNumber) > INT32_MAX)
            return Refuse(row.number, kIdTitle, "编号“" + idText + "”不是整数");
        const auto id = static_cast<int32_t>(idNumber);
        const auto [seen, first] = tableRowOfId_.emplace(id, row.number);
        if (!first)
            return Refuse(row.number, kIdTitle,
                          "编号 " + std::to_string(id) + " 已在第 " + std::to_string(seen->second) + " 行出现");
        const auto match = rowOfId_.find(id);
        if (match == rowOfId_.end())
            return Refuse(row.number, kIdTitle, "文件中没有编号为 " + std::to_string(id) + " 的记录");
        const int pageRow = match->second;
        if (pageRow < 0) {
            if (row.cells.size() > 1)
                Refuse(row.number, kIdTitle,
                       "文件中有多条编号为 " + std::to_string(id) + " 的记录，无法确定是哪一条");
            return;
        }
        const std::optional<int32_t> recordId = page_.RowRecordId(pageRow);

        // Every titled column, the empty cells too: a value deleted in the spreadsheet is a change.
        const size_t width = std::max(columns_.size(), row.cells.empty() ? 0 : size_t(row.cells.back().first) + 1);
        size_t next = 0;
        for (size_t t = 0; t < width; ++t) {
            while (next < row.cells.size() && row.cells[next].first < static_cast<int>(t))
                ++next;
            const bool has = next < row.cells.size() && row.cells[next].first == static_cast<int>(t);
            const int column = t < columns_.size() ? columns_[t] : -1;
            if (column < 0) {
                // An unknown title was told once; a column without a title is told where it holds something.
                if (has && (t >= sheet_.titles.size() || sheet_.titles[t].empty()))
                    Refuse(row.number, TitleOf(static_cast<int>(t)), "此列没有标题");
                continue;
            }
            if (column == 0)
                continue;
            const std::string typed = has ? UnguardSpreadsheetCell(row.cells[next].second) : std::string();
            CompareCell(row.number, pageRow, recordId, column, static_cast<int>(t), typed);
        }
    }

    void CompareCell(int tableRow, int pageRow, std::optional<int32_t> recordId, int column, int tableColumn,
                     std::string_view typed)
    {
        const std::string shown = ShownCell(pageRow, column);
        const SColumnSource source = page_.ColumnSource(column);
        double typedNumber = 0, shownNumber = 0;
        const bool sameNumber = source.number && ParseNumber(typed, typedNumber) && ParseNumber(shown, shownNumber) &&
                                typedNumber == shownNumber;
        if (typed == shown || sameNumber)
            return;
        const std::string title = TitleOf(tableColumn);
        STableChange change;
        change.row = tableRow;
        change.column = title;
        change.oldText = shown;
        change.newText = std::string(typed);
        switch (source.edit) {
        case EColumnEdit::Computed: return Refuse(tableRow, title, "此列由其他数据得出，不能修改");
        case EColumnEdit::StoredName: return Refuse(tableRow, title, "此列的名字取自游戏的文本表，存档中不能修改");
        case EColumnEdit::Word:
        case EColumnEdit::FloatWord:
            if (!ReadNumber(tableRow, title, source, typed, change))
                return;
            break;
        case EColumnEdit::GeneralText:
            if (!ReadName(tableRow, title, source, typed, change))
                return;
            break;
        }
        if (!recordId)
            return Refuse(tableRow, title, "文件中有多条编号相同的记录，无法确定要修改哪一条");
        change.recordId = *recordId;
        change.pageRow = pageRow;
        change.index = source.index;
        if (Unchanged(change))
            return;
        change.record = ShownCell(pageRow, 0);
        if (!page_.ColumnSource(1).number)
            change.record += " " + ShownCell(pageRow, 1);
        result_.changes.push_back(std::move(change));
    }

    bool ReadNumber(int tableRow, const std::string& title, const SColumnSource& source, std::string_view typed,
                    STableChange& change)
    {
        const bool whole = source.edit == EColumnEdit::Word;
        double number = 0;
        if (!ParseNumber(typed, number) || (whole && number != std::trunc(number))) {
            Refuse(tableRow, title, "“" + std::string(typed) + "”不是" + (whole ? "整数" : "数字"));
            return false;
        }
        const SValueRange range = BlockWordRange(kind_, source.index);
        if (!(number >= static_cast<double>(range.min) && number <= static_cast<double>(range.max))) {
            Refuse(tableRow, title,
                   std::string(typed) + " 超出范围（" + std::to_string(range.min) + " 到 " +
                       std::to_string(range.max) + "）");
            return false;
        }
        change.value = whole ? static_cast<int32_t>(static_cast<int64_t>(number))
                             : std::bit_cast<int32_t>(static_cast<float>(number));
        return true;
    }

    bool ReadName(int tableRow, const std::string& title, const SColumnSource&, std::string_view typed,
                  STableChange& change)
    {
        if (typed.empty()) {
            Refuse(tableRow, title, "名字不能为空");
            return false;
        }
        SNameCheck name = CheckNameText(typed, Traditional());
        if (name.problem != ENameProblem::None) {
            Refuse(tableRow, title, NameProblemText(name, title));
            return false;
        }
        change.isText = true;
        change.bytes = std::move(name.stored);
        return true;
    }

    // A value that the field already holds: a 功勋 typed with the fraction it has, a name whose
    // stored form is the one kept.
    bool Unchanged(const STableChange& change) const
    {
        if (change.isText) {
            const SGeneralRec& general = data().generalTable.FindRecord(change.recordId);
            return general.texts[static_cast<size_t>(change.index)] == change.bytes;
        }
        const SItem* record = nullptr;
        switch (kind_) {
        case BlockKind::Nation: record = &data().nationTable.FindRecord(change.recordId); break;
        case BlockKind::City: record = &data().cityTable.FindRecord(change.recordId); break;
        case BlockKind::General: record = &data().generalTable.FindRecord(change.recordId); break;
        case BlockKind::Team: record = &data().teamTable.FindRecord(change.recordId); break;
        case BlockKind::Field: record = &data().fieldTable.FindRecord(change.recordId); break;
        }
        return record->Word(change.index) == change.value;
    }

    const SSaveData& data() const { return *page_.Data(); }
    bool Traditional() const { return data().context.nameTables && data().context.nameTables->traditional; }

    const STableSheet& sheet_;
    SPageLogic& page_;
    BlockKind kind_;
    STableComparison& result_;
    std::vector<int> columns_;  // page column per table column, -1 for none
    int idTableColumn_ = 0;
    std::unordered_map<int32_t, int> rowOfId_;       // page row by shown id, -1 when shared
    std::unordered_map<int32_t, int> tableRowOfId_;  // the table's first row of each id
};

}  // namespace

STableComparison CompareTable(const STableSheet& sheet, const SSaveData& data, const STableTarget& target)
{
    STableComparison result;
    result.page = ChoosePage(sheet, target, result.error);
    if (!result.page)
        return result;
    const std::unique_ptr<SPageLogic> page = MakePage(*result.page);
    page->Bind(&data);
    if (*result.page == PageKind::Things) {
        if (!target.nation) {
            result.error = "物品页的表格要对照导出时所选国家的国库：请先选定这个国家（在“物品”页上方，命令行用 --nation）。";
            return result;
        }
        SetThingPageNation(*page, *target.nation);
        page->BuildItemList();
    } else {
        page->RefreshList();
    }
    // The items page has no record kind; it has no column that could be written either.
    SComparer(sheet, *page, RecordKindOf(*result.page).value_or(BlockKind::Nation), result).Run();
    // In the order of the file, as diff reports them.
    std::stable_sort(result.changes.begin(), result.changes.end(),
                     [](const STableChange& a, const STableChange& b) { return a.pageRow < b.pageRow; });
    return result;
}

std::unique_ptr<SSetFields> MakeTableEdit(const STableComparison& comparison)
{
    if (comparison.Refused() || comparison.changes.empty() || !comparison.page)
        return nullptr;
    const std::optional<BlockKind> kind = RecordKindOf(*comparison.page);
    if (!kind)
        return nullptr;
    // One entry per record.
    std::vector<SRecordFields> records;
    std::unordered_map<int32_t, size_t> slot;
    for (const STableChange& change : comparison.changes) {
        const auto [entry, added] = slot.emplace(change.recordId, records.size());
        if (added)
            records.push_back({change.recordId, {}, {}});
        SRecordFields& fields = records[entry->second];
        if (change.isText)
            fields.texts.push_back({change.index, change.bytes});
        else
            fields.words.push_back({change.index, change.value});
    }
    return std::make_unique<SSetFields>(*kind, std::move(records),
                                        "表格修改 " + std::to_string(comparison.changes.size()) + " 项");
}

std::string RefusalLine(const STableRefusal& refusal)
{
    return "行 " + std::to_string(refusal.row) + " / 列 " + refusal.column + " / " + refusal.reason;
}
