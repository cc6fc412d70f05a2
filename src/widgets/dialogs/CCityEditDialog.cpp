// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/dialogs/CCityEditDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

#include "savedata/FieldNames.h"
#include "tables/NameTables.h"
#include "widgets/controls/CListCtrlEx.h"
#include "widgets/controls/DialogFont.h"
#include "widgets/controls/RememberedDialogSize.h"

namespace {

constexpr const char* kRowLabels[CCityEditDialog::kRowCount] = {
    QT_TRANSLATE_NOOP("CCityEditDialog", "人口"), QT_TRANSLATE_NOOP("CCityEditDialog", "民心"),
    QT_TRANSLATE_NOOP("CCityEditDialog", "金钱"), QT_TRANSLATE_NOOP("CCityEditDialog", "防御"),
    QT_TRANSLATE_NOOP("CCityEditDialog", "开发"), QT_TRANSLATE_NOOP("CCityEditDialog", "预备兵")};
constexpr int kGridRowHeight = 20;
// The grid of 108 × 92 dialog units and the buttons of 50 × 14, in pixels of the dialog font: the
// dialog's size at first; the grid grows with it.
constexpr int kGridWidth = 162;
constexpr int kGridHeight = 150;
constexpr int kButtonWidth = 75;

// At least the template's width, wider when a language's word needs it.
QPushButton* MakeButton(const QString& text, int id, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    button->setMinimumWidth(kButtonWidth);
    return button;
}

}  // namespace

CCityEditDialog::CCityEditDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(kDialogId));
    setWindowTitle(tr("城市修改"));
    setFont(DialogFont(font()));

    grid_ = new CListCtrlEx(this);
    grid_->setObjectName(QString::number(kGridId));
    grid_->setMinimumSize(kGridWidth, kGridHeight);

    QPushButton* ok = MakeButton(tr("确定"), 1, this);
    QPushButton* cancel = MakeButton(tr("取消"), 2, this);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &CCityEditDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CCityEditDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addStretch();
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 10);
    layout->setSpacing(6);
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);

    grid_->AddColumn(QT_TRANSLATE_NOOP("Columns", "属性"), 55);
    grid_->AddColumn(QT_TRANSLATE_NOOP("Columns", "数值"), 77);
    grid_->SetupColumns();
    for (int row = 0; row < kRowCount; ++row) {
        grid_->InsertRow(row, Utf8ToGbk(tr(kRowLabels[row]).toStdString()));
        grid_->SetValueRange(row, BlockWordRange(BlockKind::City, RowWord(row)));
    }
    grid_->CreateInPlaceEdit();
    grid_->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
    grid_->FitColumnToText(0);
    connect(grid_, &CListCtrlEx::cellEdited, this, &CCityEditDialog::OnCellEdited);

    // The keys go to the values from the start: a digit opens the first row's box.
    grid_->setCurrentIndex(grid_->model()->index(0, 0));
    grid_->setFocus();
    resize(minimumSizeHint());
    UseRememberedSize(*this, QStringLiteral("CityEdit"));
}

void CCityEditDialog::showEvent(QShowEvent* event)
{
    if (!initialised_) {
        initialised_ = true;
        OnInitDialog();
    }
    QDialog::showEvent(event);
}

void CCityEditDialog::OnInitDialog()
{
    for (int row = 0; row < kRowCount; ++row)
        grid_->SetItemInt(row, editCopy_.Word(RowWord(row)));
}

void CCityEditDialog::OnCellEdited()
{
    const int row = grid_->LastEditedRow();
    if (row >= 0 && row < kRowCount)
        changes_.SetWord(RowWord(row), 1);
}

void CCityEditDialog::accept()
{
    // A value still being typed counts; one the grid refuses keeps the dialog open.
    if (!grid_->CommitInPlaceEdit())
        return;
    for (int row = 0; row < kRowCount; ++row)
        editCopy_.SetWord(RowWord(row), grid_->GetItemInt(row, 1));
    QDialog::accept();
}
