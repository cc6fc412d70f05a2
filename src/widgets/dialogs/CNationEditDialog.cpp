// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/dialogs/CNationEditDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

#include "pages/NationPage.h"
#include "savedata/Accessors.h"
#include "tables/NameTables.h"
#include "widgets/controls/ComboFit.h"
#include "widgets/controls/DialogButtons.h"
#include "widgets/controls/DialogFont.h"
#include "widgets/controls/GbkString.h"
#include "widgets/grids/CThingListCtrl.h"

// Only builds the controls. Their contents depend on the members, ruler and nation given through
// the setters after construction, so they are filled in OnInitDialog.
CNationEditDialog::CNationEditDialog(const SSaveData& saveData, QWidget* parent) : QDialog(parent), data_(saveData)
{
    setObjectName(QString::number(IDD));
    setFont(DialogFont(font()));

    auto* rulerLabel = new QLabel(tr("君主"), this);
    rulerCombo_ = new QComboBox(this);
    rulerCombo_->setObjectName(QString::number(IDC_RULER));
    rulerCombo_->setMinimumContentsLength(8);
    rulerCombo_->setMaxVisibleItems(20);
    rulerLabel->setBuddy(rulerCombo_);
    rulerCombo_->setAccessibleName(rulerLabel->text());
    auto* rulerRow = new QHBoxLayout;
    rulerRow->addWidget(rulerLabel);
    rulerRow->addWidget(rulerCombo_);
    rulerRow->addStretch(1);

    itemGrid_ = new CThingListCtrl(this);
    itemGrid_->setObjectName(QString::number(IDC_ITEMS));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(rulerRow);
    layout->addWidget(itemGrid_, 1);
    const SOkCancel buttons = MakeOkCancel(*this);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(30);
    buttonRow->addStretch(1);
    buttonRow->addWidget(buttons.ok);
    buttonRow->addWidget(buttons.cancel);
    buttonRow->addStretch(1);
    layout->addLayout(buttonRow);
    resize(534, 400);
}

// Callers must use this rather than exec() directly, or the combo and grid stay empty.
int CNationEditDialog::DoModal()
{
    OnInitDialog();
    return exec();
}

void CNationEditDialog::OnInitDialog()
{
    // The title names the nation by looking up its record by nationId_.
    setWindowTitle(tr("国家修改 — %1").arg(FromGbk(NationDisplayName(data_, data_.nationTable.FindRecord(nationId_)))));

    rulerCombo_->clear();
    // The ruler's entry becomes current as it is added. Members {5, 9, 14} with ruler 9 select
    // index 1.
    for (size_t i = 0; i < members_.size(); ++i) {
        rulerCombo_->addItem(FromGbk(GetDisplayName(data_, members_[i], NAME_GENERAL)));
        if (members_[i] == currentRuler_)
            rulerCombo_->setCurrentIndex(static_cast<int>(i));
    }
    // The first addItem on the cleared combo makes index 0 current. Without this reset, a ruler
    // who is not among the members would show the first member as chosen, and RulerIndex would
    // return 0 instead of -1.
    if (std::find(members_.begin(), members_.end(), currentRuler_) == members_.end())
        rulerCombo_->setCurrentIndex(-1);
    // Fitted after filling, so the width follows the longest name.
    FitComboToEntries(*rulerCombo_);

    // The grid is the item page on this nation; its counts are for looking only.
    itemGrid_->SetNation(nationId_);
    // SetNation comes before the columns, data and item list are built, so the list is built for
    // this nation.
    itemGrid_->SetupColumns();
    itemGrid_->BindData(&data_);
    itemGrid_->BuildItemList();
    itemGrid_->RefreshList();
}

void CNationEditDialog::accept()
{
    // Read before QDialog::accept ends the dialog. It stays -1 when nothing is chosen.
    rulerIndex_ = rulerCombo_->currentIndex();
    QDialog::accept();
}
