#pragma once
// What a grid page shows, without Qt: its column table, its row list built from SSaveData, the
// text of every cell (GBK bytes), its sort keys and the header-click rule. The editor's grids,
// the export and the command-line tool all run this same code.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SSaveData;

struct SColumn {
    std::string title;  // UTF-8
    int width = 0;      // pixels
};

enum class PageKind { Nations, Cities, Generals, Teams, Fields, Things };

class SPageLogic {
public:
    SPageLogic(std::vector<SColumn> columns, int popupNumber);
    virtual ~SPageLogic() = default;

    // Bindings, taken when the grid's columns are set up (the data g_pSaveData designates).
    void Bind(SSaveData* data) { data_ = data; }
    SSaveData* Data() const { return data_; }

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

    SSaveData* data_ = nullptr;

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

// The item page's host gives it the nation whose treasury it counts (none: no rows).
void SetThingPageNation(SPageLogic& thingPage, std::optional<int32_t> nationId);

// The export text of a page: every cell of every shown row followed by a TAB, CR LF after each row.
std::string ExportPageText(SPageLogic& page);

// The same rows as a spreadsheet reads them: UTF-8 with a byte-order mark, a header row of the
// column titles, the cells as shown (text that a spreadsheet would take for a formula after an
// apostrophe, GuardSpreadsheetCell), comma-separated and quoted by RFC 4180, CR LF after each row.
std::string ExportPageCsv(SPageLogic& page);
