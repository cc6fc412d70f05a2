// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a grid page shows, without Qt: its column table, its row list built from SSaveData, the
// text of every cell (GBK bytes), its sort keys and the header-click rule. The editor's grids,
// the export and the command-line tool all run this same code.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SSaveData;

struct SColumn {
    std::string title;  // UTF-8
    int width = 0;      // pixels
};

enum class PageKind { Nations, Cities, Generals, Teams, Fields, Things };

// Where a column's cells come from, for a spreadsheet: numbers or text, and whether a changed
// cell can be written back into the file, and into which field.
enum class EColumnEdit {
    Computed,     // ids, counts, names looked up by id, anything derived from other data
    StoredName,   // a name taken from the game's text tables: not kept in the record
    Word,         // a word of the record's block, shown as the number it holds
    FloatWord,    // a word holding a float (功勋), shown truncated
    GeneralText,  // a text of a custom-general file's general, shown as stored
};

struct SColumnSource {
    bool number = true;  // the cells are numbers (an empty or unknown value may show as text)
    EColumnEdit edit = EColumnEdit::Computed;
    int index = 0;  // Word, FloatWord: the word; GeneralText: the index into SGeneralRec::texts
};

class SPageLogic {
public:
    SPageLogic(std::vector<SColumn> columns, int popupNumber);
    virtual ~SPageLogic() = default;

    // The file the page shows; its owner binds it (the main window's pages: the document's data).
    // A page only reads it; every change goes through an edit operation.
    void Bind(const SSaveData* data) { data_ = data; }
    const SSaveData* Data() const { return data_; }

    const std::vector<SColumn>& Columns() const { return columns_; }
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    int PopupNumber() const { return popupNumber_; }
    void SetPopupNumber(int n) { popupNumber_ = n; }

    // Rebuilds the row list from the bound data, in record order; the sort state is kept.
    virtual void BuildItemList() = 0;
    // The grid's refresh: rebuild (where the page does so), then the row count to show.
    virtual void RefreshList() { BuildItemList(); }
    virtual int RowCount() const = 0;

    // Cell text in GBK; empty for a column the page does not fill or a row out of range.
    virtual std::string CellText(int row, int column) = 0;
    // What a column's cells are and which field, if any, a changed cell writes.
    virtual SColumnSource ColumnSource(int) const { return {}; }
    // The id through which an edit reaches the record shown in a row: none for a row that is no
    // record, or whose id leads to another record (a damaged file that repeats an id).
    virtual std::optional<int32_t> RowRecordId(int) const { return std::nullopt; }
    // The set-text request after an in-place edit; only some pages act on it.
    virtual void SetCellText(int row, int column, const std::string& text);
    // The cell read as an integer by the atoi rule.
    int32_t GetItemInt(int row, int column);

    // Header click: on a sorting page, largest first on a new column, then alternating.
    virtual bool Sorts() const { return false; }
    void HeaderClick(int column);
    int LastSortedColumn() const { return lastSortedColumn_; }
    bool Descending() const { return descending_; }

    // The filter: the rows shown are those whose cells hold every word of the text (UTF-8), in
    // the page's row order; an empty text shows every row. Rows are "page rows" (0 ...
    // RowCount() - 1); the shown rows are numbered 0 ... ShownCount() - 1.
    void SetFilter(const std::string& utf8);
    const std::string& FilterText() const { return filterText_; }
    bool Filtered() const { return !filterWords_.empty(); }
    int ShownCount();
    // The page row of a shown row (-1 out of range).
    int PageRow(int shownRow);
    // The page rows that match the filter, in page order.
    std::vector<int> MatchingRows();
    // The rows or the values they show changed (a rebuild, an edit): the filter applies again.
    void RowsChanged();

protected:
    // The sort key of a row for a column; by default the number the cell shows.
    virtual int32_t SortKey(int row, int column) { return GetItemInt(row, column); }
    // Reorders the row list by SortItemList with these keys (one per row); only sorting pages do.
    virtual void SortRows(std::vector<int32_t>&, bool) {}

    const SSaveData* data_ = nullptr;

private:
    std::vector<SColumn> columns_;
    int popupNumber_ = 0;
    int lastSortedColumn_ = -1;
    bool descending_ = false;

    std::string filterText_;
    std::vector<std::string> filterWords_;
    std::vector<std::string> rowTexts_;  // per page row: its cells, lowered, NUL-separated
    bool rowTextsValid_ = false;
    std::vector<int> shownRows_;
    bool shownValid_ = false;
};

// The page logic for one of the six pages.
std::unique_ptr<SPageLogic> MakePage(PageKind kind);

// A page's name on the command line ("generals") and its tab's caption ("武将").
const char* PageName(PageKind kind);
const char* PageCaption(PageKind kind);
// The page with this command-line name or caption.
std::optional<PageKind> FindPage(std::string_view nameOrCaption);

// The item page's host gives it the nation whose treasury it counts (none: no rows).
void SetThingPageNation(SPageLogic& thingPage, std::optional<int32_t> nationId);

// The export text of a page: every cell of every shown row followed by a TAB, CR LF after each row.
std::string ExportPageText(SPageLogic& page);

// The same rows as a spreadsheet reads them: UTF-8 with a byte-order mark, a header row of the
// column titles, the cells as shown (text that a spreadsheet would take for a formula after an
// apostrophe, GuardSpreadsheetCell), comma-separated and quoted by RFC 4180, CR LF after each row.
std::string ExportPageCsv(SPageLogic& page);

// The same rows as an .xlsx workbook: one sheet called `sheetName`, the column titles in its
// frozen first row, numbers as numbers and names as text, columns as wide as their cells. False,
// with `error` (Chinese), when the workbook cannot be made.
bool ExportPageXlsx(SPageLogic& page, const std::string& sheetName, std::string& bytes, std::string* error);
