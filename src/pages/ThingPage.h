// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item page: for one nation chosen by its host, one row per item kind that the item table
// names, with the number of such items in the nation's treasury. The counts are shown read-only:
// the save's convention for treasury items is not known, so a typed count could not be stored.

#include <optional>

#include "pages/RecordPage.h"

class SThingPage : public SPageLogic {
public:
    enum { kPopupNumber = 6 };

    SThingPage();

    // The nation whose treasury the rows count; without one the page has no rows.
    void SetNation(std::optional<int32_t> nationId) { nationId_ = nationId; }
    std::optional<int32_t> Nation() const { return nationId_; }

    void BuildItemList() override;
    // Shows the rows last built; it does not rebuild them.
    void RefreshList() override {}
    int RowCount() const override { return static_cast<int>(rows_.size()); }
    std::string CellText(int row, int column) override;
    SColumnSource ColumnSource(int column) const override;

private:
    std::optional<int32_t> nationId_;
    // Copies of the entries of treasuryCounts as they were built: that table is shared by every
    // item page (the nation dialog's grid rebuilds it for its own nation) and replaced with the
    // data when another file is read, so the rows keep their own counts.
    std::vector<SThingCount> rows_;
};
