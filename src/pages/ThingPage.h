#pragma once
// The item page: for one nation chosen by its host, one row per item kind that the item table
// names, with the number of such items in the nation's treasury. The count can be set in place.

#include <optional>

#include "pages/RecordPage.h"

class SThingPage : public SPageLogic {
public:
    enum { kPopupNumber = 6 };

    SThingPage();

    // The nation whose treasury the rows count; until it is set the page has no rows.
    void SetNation(int32_t nationId) { nationId_ = nationId; }
    std::optional<int32_t> Nation() const { return nationId_; }

    void BuildItemList() override;
    // Shows the rows last built; it does not rebuild them.
    void RefreshList() override {}
    int RowCount() const override { return static_cast<int>(rows_.size()); }
    std::string CellText(int row, int column) override;
    // Column 2 takes the count typed in place (atoi rule, all 32 bits); other columns ignore it.
    void SetCellText(int row, int column, const std::string& text) override;

private:
    SThingCount* RowEntry(int row) const;

    std::optional<int32_t> nationId_;
    std::vector<SThingCount*> rows_;  // entries of the bound data's treasuryCounts
};
