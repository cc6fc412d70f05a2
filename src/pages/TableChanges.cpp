// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/TableChanges.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <map>
#include <unordered_map>

#include "edits/SetFields.h"
#include "pages/QuotedText.h"
#include "pages/SpreadsheetCell.h"
#include "savedata/NameText.h"
#include "savedata/SaveData.h"
#include "savedata/UiText.h"
#include "tables/NameTables.h"

namespace {

constexpr const char* kIdTitle = "编号";
// ChoosePage tries the pages in this order, and pages that tie are named in its error in this
// order.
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
    // The items page has no record block. MakeTableEdit then makes no edit for it.
    case PageKind::Things: return std::nullopt;
    }
    return std::nullopt;
}

std::string_view TrimSpaces(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// A number as a spreadsheet may write it: "90", "-5", "90.0", "1.5E+3", spaces around.
bool ParseNumber(std::string_view text, double& value)
{
    text = TrimSpaces(text);
    // std::from_chars accepts no leading '+', so one is taken off here, and "+1.5E+3" reads as
    // 1500.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole trimmed text must be consumed. std::isfinite turns away the "inf" and "nan"
    // spellings that from_chars accepts.
    return !text.empty() && code == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

constexpr int kNoColumn = -1;
constexpr int kRepeatedColumn = -2;

// The page columns the table's columns are, by title: the n-th column of a title is the page's
// n-th column of that title (the city page has two called "??"); kNoColumn for a title the page
// lacks, kRepeatedColumn for one given more often than the page has it.
std::vector<int> MatchColumns(const std::vector<std::string>& titles, const SPageLogic& page)
{
    // Each title takes the first page column of that title that is not yet taken. If a page has
    // two columns titled X and the table has three, they map to c1, c2 and kRepeatedColumn. Empty
    // titles stay kNoColumn.
    std::vector<int> matched(titles.size(), kNoColumn);
    std::vector<bool> taken(static_cast<size_t>(page.ColumnCount()), false);
    for (size_t t = 0; t < titles.size(); ++t) {
        for (int c = 0; c < page.ColumnCount() && !titles[t].empty(); ++c) {
            if (page.Columns()[static_cast<size_t>(c)].title != titles[t])
                continue;
            // A taken column marks the title repeated, but the search goes on. A later free column
            // with the same title then overwrites the mark, and the loop breaks only there.
            matched[t] = taken[static_cast<size_t>(c)] ? kRepeatedColumn : c;
            if (!taken[static_cast<size_t>(c)]) {
                taken[static_cast<size_t>(c)] = true;
                break;
            }
        }
    }
    return matched;
}

int MatchedCount(const std::vector<std::string>& titles, PageKind kind)
{
    // A fresh page is made only to read its column titles, and it is never bound to data.
    const std::vector<int> matched = MatchColumns(titles, *MakePage(kind));
    return static_cast<int>(std::count_if(matched.begin(), matched.end(), [](int c) { return c >= 0; }));
}

// The page a table belongs to, or the reason none can be told.
std::optional<PageKind> ChoosePage(const std::string& sheetName, const std::vector<std::string>& titles,
                                   const STableTarget& target, std::string& error)
{
    // The page is chosen in this order: the explicit target page, then a page named by the sheet,
    // then the page matching the most titles, then the preferred page among those tied.
    if (target.page)
        return target.page;
    if (const std::optional<PageKind> named = FindPage(sheetName))
        return named;
    std::vector<PageKind> best;
    int bestCount = 0;
    // bestCount starts at 0. If no title matches any page, all six pages tie at 0 and are all
    // listed, unless the preferred page settles the tie.
    for (const PageKind kind : kAllPages) {
        const int count = MatchedCount(titles, kind);
        if (count > bestCount)
            best.clear(), bestCount = count;
        if (count == bestCount)
            best.push_back(kind);
    }
    if (best.size() == 1)
        return best.front();
    // The preferred page only breaks a tie. It never wins over a page that matches more titles.
    if (target.preferred && std::find(best.begin(), best.end(), *target.preferred) != best.end())
        return target.preferred;
    std::string pages;
    for (const PageKind kind : best)
        pages += (pages.empty() ? std::string() : UiText("TableImport", "、")) + UiText("Pages", PageCaption(kind));
    error = FillText(UiText("TableImport", "无法判断表格属于哪一页（%1都有这些列）。请保留更多的列再试。"), {pages});
    return std::nullopt;
}

// Why a workbook's cell that is no number nor text cannot be a value of a page.
std::string KindRefusal(const STableCell& cell)
{
    // An empty result means no refusal. Callers test for it with empty().
    switch (cell.kind) {
    case ECellKind::Date: return FillText(UiText("TableImport", "日期（%1）不是数字"), {QuotedText(cell.text)});
    case ECellKind::Boolean: return FillText(UiText("TableImport", "逻辑值（%1）不是数字"), {cell.text});
    case ECellKind::Error: return FillText(UiText("TableImport", "错误值（%1）不是数字"), {QuotedText(cell.text)});
    case ECellKind::Text:
    case ECellKind::Number: break;
    }
    return {};
}

// Compares a table with a page row by row, as the table is read: the first row gives the titles.
class SComparer : public STableRowSink {
public:
    SComparer(const SSaveData& data, const STableTarget& target, STableComparison& result)
        : data_(data), target_(target), result_(result)
    {
    }

    void SheetName(std::string name) override { sheetName_ = std::move(name); }

    // The first row is taken as the title row. Returning false from Start stops the reading of the
    // rest.
    bool Row(STableRow&& row) override
    {
        if (!started_) {
            started_ = true;
            return Start(row);
        }
        CompareRow(row);
        return true;
    }

    // After the last row: in the order of the file, as diff reports them.
    void Finish()
    {
        // This is set only when at least one name read as the other edition. It records the
        // setting the table was exported under, which is the opposite of the current one.
        if (otherEditionNames_ > 0)
            result_.exportedTraditional = !Traditional();
        // A stable sort keeps the file order of the changes within one page row, such as the
        // column order.
        std::stable_sort(result_.changes.begin(), result_.changes.end(),
                         [](const STableChange& a, const STableChange& b) { return a.pageRow < b.pageRow; });
    }

private:
    // The page the titles belong to, bound to the data; false when none can be told.
    bool Start(const STableRow& titleRow)
    {
        titleRow_ = titleRow.number;
        // Titles are stored by table column, so a column with no title cell stays an empty string.
        for (const STableCell& cell : titleRow.cells) {
            if (static_cast<size_t>(cell.column) >= titles_.size())
                titles_.resize(static_cast<size_t>(cell.column) + 1);
            titles_[static_cast<size_t>(cell.column)] = std::string(TrimSpaces(cell.text));
        }
        result_.page = ChoosePage(sheetName_, titles_, target_, result_.error);
        if (!result_.page)
            return false;
        page_ = MakePage(*result_.page);
        page_->Bind(&data_);
        // The items page lists the treasury of one nation, so it is built for that nation instead
        // of refreshed.
        if (*result_.page == PageKind::Things) {
            if (!target_.nation) {
                result_.error = UiText("TableImport", "物品页的表格要对照导出时所选国家的国库：请先选定这个国家"
                                                      "（在“物品”页上方，命令行用 --nation）。");
                return false;
            }
            SetThingPageNation(*page_, *target_.nation);
            page_->BuildItemList();
        } else {
            page_->RefreshList();
        }
        // The items page has no record kind; it has no column that could be written either.
        kind_ = RecordKindOf(*result_.page).value_or(BlockKind::Nation);
        columns_ = MatchColumns(titles_, *page_);
        for (size_t t = 0; t < titles_.size(); ++t) {
            // Unknown and repeated titles are refused once, on the title row. CompareRow later
            // skips their cells without a refusal.
            if (columns_[t] == kNoColumn && !titles_[t].empty())
                Refuse(titleRow_, TitleOf(static_cast<int>(t)), UiText("TableImport", "未知的列标题"));
            else if (columns_[t] == kRepeatedColumn)
                Refuse(titleRow_, TitleOf(static_cast<int>(t)), UiText("TableImport", "重复的列标题"));
        }
        // Page column 0 is the id column. The table column that maps to it is where each data
        // row's id is looked for.
        const auto idColumn = std::find(columns_.begin(), columns_.end(), 0);
        if (idColumn == columns_.end()) {
            result_.error = UiText("TableImport", "表格没有“编号”列，无法对应到记录。");
            return false;
        }
        idTableColumn_ = static_cast<int>(idColumn - columns_.begin());
        IndexPageRows();
        return true;
    }

    std::string TitleOf(int column) const
    {
        if (static_cast<size_t>(column) < titles_.size() && !titles_[static_cast<size_t>(column)].empty())
            return QuotedText(titles_[static_cast<size_t>(column)]);
        return FillText(UiText("TableImport", "第 %1 列"), {std::to_string(column + 1)});
    }

    void Refuse(int row, std::string column, std::string reason)
    {
        // Only the first kMaxListedRefusals refusals are listed, but refusalCount counts all of
        // them.
        if (result_.refusals.size() < kMaxListedRefusals)
            result_.refusals.push_back({row, std::move(column), std::move(reason)});
        ++result_.refusalCount;
    }

    // The page rows by the id their 编号 cell shows; a shown id that two rows share leads nowhere.
    void IndexPageRows()
    {
        for (int r = 0; r < page_->RowCount(); ++r) {
            // The key is the id the row shows. The first row with an id is kept, and a second row
            // with the same id turns the entry into -1.
            const auto [entry, added] = rowOfId_.emplace(page_->GetItemInt(r, 0), r);
            if (!added)
                entry->second = -1;
        }
    }

    // Page cells are GBK, so they are converted to UTF-8 to compare them with the table's text.
    std::string ShownCell(int row, int column) { return GbkToUtf8(page_->CellText(row, column)); }

    void CompareRow(const STableRow& row)
    {
        // Cells are sparse and carry their column, so the id cell is found by its column and not
        // by its position.
        auto idCell = std::find_if(row.cells.begin(), row.cells.end(),
                                   [&](const STableCell& cell) { return cell.column == idTableColumn_; });
        if (idCell == row.cells.end())
            return Refuse(row.number, kIdTitle, UiText("TableImport", "没有编号"));
        if (const std::string why = KindRefusal(*idCell); !why.empty())
            return Refuse(row.number, kIdTitle, why);
        const std::string& idText = idCell->text;
        double idNumber = 0;
        // The id must be a whole number within ±INT32_MAX. "12.0" reads as 12, while "12.5" and
        // "3e9" are refused. Since the test is fabs > INT32_MAX, -2147483648 is refused too.
        if (!ParseNumber(idText, idNumber) || idNumber != std::trunc(idNumber) || std::fabs(idNumber) > INT32_MAX)
            return Refuse(row.number, kIdTitle,
                          FillText(UiText("TableImport", "编号“%1”不是整数"), {QuotedText(idText)}));
        const auto id = static_cast<int32_t>(idNumber);
        const auto match = rowOfId_.find(id);
        if (match == rowOfId_.end())
            return Refuse(row.number, kIdTitle,
                          FillText(UiText("TableImport", "文件中没有编号为 %1 的记录"), {std::to_string(id)}));
        // Only ids of the file are remembered: what is kept grows with the file, not the table.
        const auto [seen, first] = tableRowOfId_.emplace(id, row.number);
        if (!first)
            return Refuse(row.number, kIdTitle,
                          FillText(UiText("TableImport", "编号 %1 已在第 %2 行出现"),
                                   {std::to_string(id), std::to_string(seen->second)}));
        const int pageRow = match->second;
        if (pageRow < 0) {
            // For an id shared by several page rows, a row holding only its id cell is skipped
            // silently. A row with any other cell is refused.
            if (row.cells.size() > 1)
                Refuse(row.number, kIdTitle,
                       FillText(UiText("TableImport", "文件中有多条编号为 %1 的记录，无法确定是哪一条"),
                                {std::to_string(id)}));
            return;
        }
        // This can be nullopt. The cells are still compared, but CompareCell then refuses each
        // change instead of recording it.
        const std::optional<int32_t> recordId = page_->RowRecordId(pageRow);

        // Every titled column, the empty cells too: a value deleted in the spreadsheet is a change.
        const size_t width = std::max(columns_.size(), row.cells.empty() ? 0 : size_t(row.cells.back().column) + 1);
        static const STableCell kEmpty;
        size_t next = 0;
        for (size_t t = 0; t < width; ++t) {
            // The walk advances next alongside t, so it relies on the row's cells being in rising
            // column order.
            while (next < row.cells.size() && row.cells[next].column < static_cast<int>(t))
                ++next;
            const bool has = next < row.cells.size() && row.cells[next].column == static_cast<int>(t);
            const int column = t < columns_.size() ? columns_[t] : kNoColumn;
            if (column < 0) {
                // An unknown or repeated title was told once; a column without a title is told
                // where it holds something.
                if (has && (t >= titles_.size() || titles_[t].empty()))
                    Refuse(row.number, TitleOf(static_cast<int>(t)), UiText("TableImport", "此列没有标题"));
                continue;
            }
            // Column 0 is the id, which has already been used to find the row.
            if (column == 0)
                continue;
            // A missing cell is passed as kEmpty, so a value deleted in the table compares as
            // empty text.
            CompareCell(row.number, pageRow, recordId, column, static_cast<int>(t), has ? row.cells[next] : kEmpty);
        }
    }

    void CompareCell(int tableRow, int pageRow, std::optional<int32_t> recordId, int column, int tableColumn,
                     const STableCell& cell)
    {
        const std::string title = TitleOf(tableColumn);
        // A date, a truth value or an error is never what a page shows, whatever number it is kept as.
        if (const std::string why = KindRefusal(cell); !why.empty())
            return Refuse(tableRow, title, why);
        // One leading apostrophe is removed, undoing the guard that the export may have added.
        const std::string typed = UnguardSpreadsheetCell(cell.text);
        const std::string shown = ShownCell(pageRow, column);
        const SColumnSource source = page_->ColumnSource(column);
        double typedNumber = 0, shownNumber = 0;
        // Numeric columns compare by value, so a typed "90.0" equals a shown "90". Other columns
        // match only on exactly the same text.
        const bool sameNumber = source.number && ParseNumber(typed, typedNumber) && ParseNumber(shown, shownNumber) &&
                                typedNumber == shownNumber;
        if (typed == shown || sameNumber)
            return;
        STableChange change;
        change.row = tableRow;
        change.column = title;
        change.oldText = shown;
        change.newText = QuotedText(typed);
        // Computed and stored-name columns are refused only when their text differs from what the
        // page shows. A column left as it was passes.
        switch (source.edit) {
        case EColumnEdit::Computed:
            return Refuse(tableRow, title, UiText("TableImport", "此列由其他数据得出，不能修改"));
        case EColumnEdit::StoredName:
            return Refuse(tableRow, title, UiText("TableImport", "此列的名字取自游戏的文本表，存档中不能修改"));
        case EColumnEdit::Word:
        case EColumnEdit::FloatWord:
            if (!ReadNumber(tableRow, title, source, typed, change))
                return;
            break;
        case EColumnEdit::GeneralText:
            // This check comes before ReadName, so a name from the other edition is counted for
            // Finish and refused, rather than stored garbled.
            if (recordId && ReadsAsOtherEdition(*recordId, source.index, typed)) {
                ++otherEditionNames_;
                return Refuse(tableRow, title,
                              Traditional() ? UiText("TableImport", "名字是“繁体版”关闭时的读法")
                                            : UiText("TableImport", "名字是“繁体版”开启时的读法"));
            }
            if (!ReadName(tableRow, title, typed, change))
                return;
            break;
        }
        // The record is checked after the value is read, so a bad value is reported even on a row
        // whose record is ambiguous.
        if (!recordId)
            return Refuse(tableRow, title, UiText("TableImport", "文件中有多条编号相同的记录，无法确定要修改哪一条"));
        change.recordId = *recordId;
        change.pageRow = pageRow;
        change.index = source.index;
        // The comparison is against the stored field, so text that differs only in how it is shown
        // produces no change.
        if (Unchanged(change))
            return;
        change.record = ShownCell(pageRow, 0);
        // The record is labelled by its id, plus column 1 when that column is not a number, for
        // example a name.
        if (!page_->ColumnSource(1).number)
            change.record += " " + ShownCell(pageRow, 1);
        result_.changes.push_back(std::move(change));
    }

    bool ReadNumber(int tableRow, const std::string& title, const SColumnSource& source, std::string_view typed,
                    STableChange& change)
    {
        // Word columns take whole numbers. FloatWord columns take any finite number, stored as the
        // bits of a float.
        const bool whole = source.edit == EColumnEdit::Word;
        double number = 0;
        if (!ParseNumber(typed, number) || (whole && number != std::trunc(number))) {
            Refuse(tableRow, title,
                   FillText(whole ? UiText("TableImport", "“%1”不是整数") : UiText("TableImport", "“%1”不是数字"),
                            {QuotedText(typed)}));
            return false;
        }
        const SValueRange range = BlockWordRange(kind_, source.index);
        // The range comes from the record block's field, and the test is done in double. For
        // example, a typed 300 against a range of 0 to 255 is refused, naming both bounds.
        if (!(number >= static_cast<double>(range.min) && number <= static_cast<double>(range.max))) {
            Refuse(tableRow, title,
                   FillText(UiText("TableImport", "%1 超出范围（%2 到 %3）"),
                            {QuotedText(typed), std::to_string(range.min), std::to_string(range.max)}));
            return false;
        }
        // A whole number goes through int64 to int32, and the range check keeps it in bounds. A
        // fractional value is rounded to float, and the float's bit pattern is what gets stored
        // and compared.
        change.value = whole ? static_cast<int32_t>(static_cast<int64_t>(number))
                             : std::bit_cast<int32_t>(static_cast<float>(number));
        return true;
    }

    bool ReadName(int tableRow, const std::string& title, std::string_view typed, STableChange& change)
    {
        if (typed.empty()) {
            Refuse(tableRow, title, UiText("TableImport", "名字不能为空"));
            return false;
        }
        // CheckNameText gives the stored form for the current edition. Unchanged compares those
        // bytes with the general's text.
        SNameCheck name = CheckNameText(typed, Traditional());
        if (name.problem != ENameProblem::None) {
            Refuse(tableRow, title, NameProblemText(name, title));
            return false;
        }
        change.isText = true;
        change.bytes = std::move(name.stored);
        return true;
    }

    // Whether `typed` is what the general's text reads as with the Traditional switch the other
    // way: a table exported under the other setting, whose names would be garbled if taken.
    bool ReadsAsOtherEdition(int32_t recordId, int index, std::string_view typed) const
    {
        const std::string& stored = data_.generalTable.FindRecord(recordId).texts[static_cast<size_t>(index)];
        // With Traditional on, the other reading is the stored bytes read as GBK. With it off, it
        // is the bytes converted from Big5. An empty stored text never counts as a match.
        const std::string other = Traditional() ? GbkToUtf8(stored) : GbkToUtf8(Big5ToSimplifiedGbk(stored));
        return !stored.empty() && typed == other;
    }

    // A value that the field already holds: a 功勋 typed with the fraction it has, a name whose
    // stored form is the one kept.
    bool Unchanged(const STableChange& change) const
    {
        if (change.isText) {
            const SGeneralRec& general = data_.generalTable.FindRecord(change.recordId);
            return general.texts[static_cast<size_t>(change.index)] == change.bytes;
        }
        const SItem* record = nullptr;
        switch (kind_) {
        case BlockKind::Nation: record = &data_.nationTable.FindRecord(change.recordId); break;
        case BlockKind::City: record = &data_.cityTable.FindRecord(change.recordId); break;
        case BlockKind::General: record = &data_.generalTable.FindRecord(change.recordId); break;
        case BlockKind::Team: record = &data_.teamTable.FindRecord(change.recordId); break;
        case BlockKind::Field: record = &data_.fieldTable.FindRecord(change.recordId); break;
        }
        // The word is compared with the value as raw int32. For FloatWord this compares float bit
        // patterns.
        return record->Word(change.index) == change.value;
    }

    // Without name tables, Traditional counts as off.
    bool Traditional() const { return data_.context.nameTables && data_.context.nameTables->traditional; }

    const SSaveData& data_;
    const STableTarget& target_;
    STableComparison& result_;
    std::string sheetName_;
    bool started_ = false;
    int titleRow_ = 0;
    std::vector<std::string> titles_;  // by table column, trimmed
    std::unique_ptr<SPageLogic> page_;
    BlockKind kind_ = BlockKind::Nation;
    std::vector<int> columns_;  // page column per table column, or kNoColumn / kRepeatedColumn
    int idTableColumn_ = 0;
    std::unordered_map<int32_t, int> rowOfId_;       // page row by shown id, -1 when shared
    std::unordered_map<int32_t, int> tableRowOfId_;  // the table's first row of each id of the file
    size_t otherEditionNames_ = 0;
};

}  // namespace

STableComparison CompareTableFile(const std::string& path, const SSaveData& data, const STableTarget& target,
                                  SWorkProgress* progress)
{
    STableComparison result;
    SComparer comparer(data, target, result);
    SReadError readError;
    const bool read = ReadTableFile(path, comparer, progress, readError);
    // An error here comes from Start: no page, no nation for items, or no id column. That error is
    // returned even if the reading stopped for that reason.
    if (!result.error.empty())
        return result;  // the titles fit no page: the rest was not read
    if (!read) {
        // A fresh result is returned, so changes from a partial read are dropped. No message means
        // the read was cancelled; otherwise the file was unreadable.
        STableComparison failed;
        failed.cancelled = readError.messageZh.empty();
        failed.unreadable = !failed.cancelled;
        failed.readError = std::move(readError);
        return failed;
    }
    // Finish runs only after a full read, so exportedTraditional and the order of the changes are
    // set only then.
    comparer.Finish();
    return result;
}

std::string EditionProblemText(const STableComparison& comparison, bool commandLine)
{
    // No name read as the other edition, so there is nothing to report.
    if (!comparison.exportedTraditional)
        return {};
    const bool on = *comparison.exportedTraditional;
    std::string text =
        on ? UiText("TableImport", "表格中的名字是“繁体版”开启时导出的，现在“繁体版”关闭，导入会把名字改乱。")
           : UiText("TableImport", "表格中的名字是“繁体版”关闭时导出的，现在“繁体版”开启，导入会把名字改乱。");
    if (commandLine)
        text += on ? UiText("TableImport", "请加上 --traditional 再导入。")
                   : UiText("TableImport", "请去掉 --traditional 再导入。");
    else
        text += on ? UiText("TableImport", "请在“视图”菜单中开启“繁体版”后再导入。")
                   : UiText("TableImport", "请在“视图”菜单中关闭“繁体版”后再导入。");
    return text;
}

std::unique_ptr<SSetFields> MakeTableEdit(const STableComparison& comparison)
{
    // Any refusal blocks the whole edit, so no part of a table is ever applied.
    if (comparison.Refused() || comparison.changes.empty() || !comparison.page)
        return nullptr;
    const std::optional<BlockKind> kind = RecordKindOf(*comparison.page);
    if (!kind)
        return nullptr;
    // One entry per record.
    std::vector<SRecordFields> records;
    // The slot maps a record id to its entry and keeps first-appearance order. Changes for ids 7,
    // 3, 7 give [7 with two fields, 3 with one].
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
    // The step name counts changes, not records, so the example above counts 3.
    return std::make_unique<SSetFields>(
        *kind, std::move(records),
        SStepName(UI_COUNT("EditSteps", "表格修改 %n 项"), static_cast<int>(comparison.changes.size())));
}

std::string RefusalLine(const STableRefusal& refusal)
{
    // One refusal line gives the table row, the column label and the reason, joined by " / ".
    return "行 " + std::to_string(refusal.row) + " / 列 " + refusal.column + " / " + refusal.reason;
}
