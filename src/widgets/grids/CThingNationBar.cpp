// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/grids/CThingNationBar.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

#include "pages/NationPage.h"
#include "savedata/SaveData.h"
#include "tables/NameTables.h"
#include "widgets/controls/ComboFit.h"
#include "widgets/controls/DialogFont.h"
#include "widgets/controls/GbkString.h"
#include "widgets/grids/CThingListCtrl.h"

// page_ is a reference, so the item page must outlive the bar. Reload at the end fills the chooser
// and leaves the page empty.
CThingNationBar::CThingNationBar(CThingListCtrl& page, QWidget* parent) : QWidget(parent), page_(page)
{
    setObjectName(QStringLiteral("thingNationBar"));
    setFont(DialogFont(font()));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 3, 4, 3);
    auto* label = label_ = new QLabel(this);
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("thingNation"));
    combo_->setMaxVisibleItems(20);
    label->setBuddy(combo_);
    // Runs after label_ and combo_ exist, since it writes to both.
    RetranslateUi();
    layout->addWidget(label);
    layout->addWidget(combo_);
    layout->addStretch(1);
    // activated fires only on a user choice, not on setCurrentIndex, so the reset in Reload does
    // not reach OnChosen.
    connect(combo_, &QComboBox::activated, this, &CThingNationBar::OnChosen);
    Reload();
}

void CThingNationBar::RetranslateUi()
{
    label_->setText(tr("国家"));
    combo_->setPlaceholderText(tr("选择国家，查看其国库"));
    // The accessible name follows the label's text, so a language change updates it too.
    combo_->setAccessibleName(label_->text());
    FitComboToEntries(*combo_);
}

void CThingNationBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void CThingNationBar::Reload()
{
    combo_->clear();
    const SSaveData* saveData = page_.BoundData();
    if (saveData && saveData->context.fileKind != FILE_KIND_GENERALS) {
        const auto& nations = saveData->nationTable;
        // Nation records start at index 1, so at most records.size() - 1 are listed. For example,
        // a count of 40 with 31 records lists 30.
        const int32_t count = std::min<int32_t>(nations.count, static_cast<int32_t>(nations.records.size()) - 1);
        for (int32_t i = 1; i <= count; ++i) {
            const SNationRec& nation = nations.records[static_cast<size_t>(i)];
            // Each entry stores the nation's id as its item data, which OnChosen and RefreshNames
            // read back.
            combo_->addItem(FromGbk(NationDisplayName(*saveData, nation)), nation.id);
        }
    }
    // With no index chosen, the placeholder text shows.
    combo_->setCurrentIndex(-1);
    // The chooser is disabled when empty, as for a custom-general file or when no data is bound.
    combo_->setEnabled(combo_->count() > 0);
    FitComboToEntries(*combo_);
    // SetNation must come before BuildItemList, and BuildItemList before RefreshList; the nullopt
    // leaves the page with no rows.
    page_.SetNation(std::nullopt);
    page_.BuildItemList();
    page_.RefreshList();
}

void CThingNationBar::RefreshNames()
{
    const SSaveData* saveData = page_.BoundData();
    if (!saveData)
        return;
    for (int i = 0; i < combo_->count(); ++i) {
        // Each entry is found by its stored id rather than its position. IndexOf returning 0 is
        // taken as no such record, and that entry keeps its old text.
        const size_t index = saveData->nationTable.IndexOf(combo_->itemData(i).toInt());
        if (index != 0)
            combo_->setItemText(i, FromGbk(NationDisplayName(*saveData, saveData->nationTable.records[index])));
    }
    FitComboToEntries(*combo_);
}

void CThingNationBar::OnChosen(int index)
{
    // A negative index, meaning no entry, leaves the page as it is.
    if (index < 0)
        return;
    // The chosen nation's id comes from the entry's data; the page is then rebuilt and shown in
    // the same order as in Reload.
    page_.SetNation(combo_->itemData(index).toInt());
    page_.BuildItemList();
    page_.RefreshList();
}
