// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table brought back from a spreadsheet, compared with a page of the open file: its rows are
// matched with records by 编号, and every cell that differs from what the page shows becomes a
// field write of one edit, or, when it cannot be written back, a refusal saying why.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pages/PageLogic.h"
#include "pages/TableSheet.h"
#include "savedata/SaveReader.h"

class SSetFields;
struct SSaveData;

struct STableChange {
    int row = 0;  // the spreadsheet's row
    int pageRow = 0;  // the record's place in the file
    int32_t recordId = 0;
    std::string record;  // 编号, and the name where the page shows one (UTF-8)
    std::string column;  // the column's title
    std::string oldText, newText;  // as the page shows it, as the table has it (UTF-8)
    bool isText = false;
    int index = 0;       // the word, or the index into SGeneralRec::texts
    int32_t value = 0;   // the word's new bits
    std::string bytes;   // the text as the file stores it
};

struct STableRefusal {
    int row = 0;
    std::string column;
    std::string reason;  // Chinese
};

struct STableComparison {
    std::optional<PageKind> page;
    SReadError readError;   // the table cannot be read; nothing else is filled then
    bool unreadable = false;
    bool cancelled = false;  // reading was stopped; nothing else is filled then
    std::string error;  // the table as a whole fits no page (Chinese); nothing else is filled then
    std::vector<STableChange> changes;  // in record order, each record's in column order
    std::vector<STableRefusal> refusals;  // the first kMaxListedRefusals, in row order
    size_t refusalCount = 0;              // all of them
    // Set when names of the table are what the file's names read as with the Traditional switch
    // (繁体版) the other way: the table was exported with the switch on (true) or off (false).
    std::optional<bool> exportedTraditional;
    bool Refused() const { return unreadable || cancelled || !error.empty() || refusalCount > 0; }
};

inline constexpr size_t kMaxListedRefusals = 50;

// Which page the table belongs to, when its sheet's name and titles do not say it alone.
struct STableTarget {
    std::optional<PageKind> page;       // this page, whatever the table says
    std::optional<PageKind> preferred;  // the one taken when the titles fit several pages as well
    std::optional<int32_t> nation;      // the nation whose treasury an items table counts
};

// Compares the table in the file at `path` with the page of `data` it belongs to: from
// target.page, else the sheet's name (a page's name or caption), else the page whose column titles
// the table's match best. Values are held to the rules of everything the user types: the field's
// range, the rule for names (stored in GBK, Big5 while the Traditional switch is on). The table is
// read as it is compared, so that one of any size takes bounded memory. `progress` (may be null)
// tells how far it has come and may stop it; the data must not change meanwhile.
STableComparison CompareTableFile(const std::string& path, const SSaveData& data, const STableTarget& target,
                                  SWorkProgress* progress);

// What the Traditional switch says about a comparison whose names came from the other setting
// (Chinese), or empty. `commandLine`: name the --traditional option rather than the menu.
std::string EditionProblemText(const STableComparison& comparison, bool commandLine);

// The edit that makes the changes, as one step: "表格修改 N 项". Null when there are none.
std::unique_ptr<SSetFields> MakeTableEdit(const STableComparison& comparison);

// "行 N / 列 TITLE / reason".
std::string RefusalLine(const STableRefusal& refusal);
