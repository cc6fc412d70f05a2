// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/dialogs/CInputGeneralDialog.h"

#include <QPushButton>

#include "widgets/controls/DialogFont.h"
#include "widgets/controls/DialogUnits.h"
#include "widgets/grids/CGeneralListCtrl.h"

namespace {

// Each button's objectName is its id: 1 for 确定 and 2 for 取消.
enum : int { kOkId = 1, kCancelId = 2 };

// Creates a button owned by the dialog, so Qt deletes it with the dialog. Its geometry is absolute
// because the dialog uses no layout.
QPushButton* MakeButton(QWidget* parent, int id, const QString& text, const QRect& geometry)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    button->setGeometry(geometry);
    return button;
}

}  // namespace

CInputGeneralDialog::CInputGeneralDialog(SSaveData& source, QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(kDialogId));
    setWindowTitle(tr("导入新武将"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(DialogFont(font()));

    const SDialogUnits units(font());
    // Sizes are in dialog units converted through the dialog's own font, so the fixed layout
    // scales with that font.
    setFixedSize(units.X(468), units.Y(289));

    grid_ = new CGeneralListCtrl(this);
    grid_->setObjectName(QString::number(kGridId));
    grid_->setGeometry(units.Rect(7, 7, 454, 257));
    grid_->SetupColumns();
    grid_->BindData(&source);
    // The edit sink writes the grid's edits straight into `source`, the other file's data, and not
    // into the file the generals are imported to.
    grid_->SetEditSink(CListCtrlEx::DirectEdits(source, *grid_));
    // The other file's rulers mean nothing in the file the generals go to.
    grid_->setColumnHidden(kRulerColumn, true);
    // The rows are filled only once columns, data, edit sink and the hidden ruler column are all
    // set.
    grid_->RefreshList();

    QPushButton* ok = MakeButton(this, kOkId, tr("确定"), units.Rect(159, 268, 50, 14));
    ok->setDefault(true);
    QPushButton* cancel = MakeButton(this, kCancelId, tr("取消"), units.Rect(258, 268, 50, 14));
    connect(ok, &QPushButton::clicked, this, &CInputGeneralDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CInputGeneralDialog::reject);
}

void CInputGeneralDialog::accept()
{
    // Cleared first so the result holds only this selection. Column 0 carries the general id:
    // selected rows showing ids 12 and 40 give {12, 40}.
    result_.clear();
    for (const int row : grid_->GetSelectedRows())
        result_.push_back(grid_->GetItemInt(row, 0));
    QDialog::accept();
}
