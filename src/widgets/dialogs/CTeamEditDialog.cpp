// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/dialogs/CTeamEditDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

#include "edits/ChangeTeamMembers.h"
#include "pages/RecordPage.h"
#include "savedata/Accessors.h"
#include "tables/NameTables.h"
#include "widgets/controls/DialogButtons.h"
#include "widgets/controls/DialogFont.h"
#include "widgets/controls/GbkString.h"

namespace {

// MoveOut and UpdateState both refuse to take the member count below this, so the team is never
// left empty. The limit at the other end is STeamRec::kMaxMembers.
constexpr int kMinMembers = 1;

// The object name is the control id written as a number, so tests find each list by that string.
// Sorting is off, so entries keep the order they were added or moved in, and Members() returns the
// team in that order. With single selection, selectedItems().value(0) is the one selected entry,
// or null when nothing is selected.
QListWidget* MakeList(QWidget* parent, int id)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::number(id));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSortingEnabled(false);
    list->setUniformItemSizes(true);
    return list;
}

}  // namespace

// data_ holds a reference to the save data, so the save must outlive the dialog. Both lists stay
// empty until DoModal runs OnInitDialog.
CTeamEditDialog::CTeamEditDialog(const SSaveData& saveData, QWidget* parent)
    : QDialog(parent), data_(saveData)
{
    setObjectName(QString::number(IDD));
    setFont(DialogFont(font()));

    members_ = MakeList(this, IDC_MEMBERS);
    candidates_ = MakeList(this, IDC_CANDIDATES);
    members_->setAccessibleName(tr("队伍成员"));
    candidates_->setAccessibleName(tr("可加入的武将"));
    membersLabel_ = new QLabel(this);
    candidatesLabel_ = new QLabel(this);
    membersLabel_->setBuddy(members_);
    candidatesLabel_->setBuddy(candidates_);
    // A double-click goes through the same MoveOut and MoveIn checks as the buttons, so it cannot
    // break the 1-to-5 limit either.
    connect(members_, &QListWidget::itemDoubleClicked, this, &CTeamEditDialog::MoveOut);
    connect(candidates_, &QListWidget::itemDoubleClicked, this, &CTeamEditDialog::MoveIn);

    // Enter stays 确定: these two never become the default button.
    join_ = new QPushButton(tr("加入(&A)"), this);
    leave_ = new QPushButton(tr("移出(&R)"), this);
    join_->setObjectName(QStringLiteral("join"));
    leave_->setObjectName(QStringLiteral("leave"));
    for (QPushButton* button : {join_, leave_})
        button->setAutoDefault(false);
    // The buttons act on the selected entry. When nothing is selected, value(0) gives null, and
    // MoveIn or MoveOut then does nothing.
    connect(join_, &QPushButton::clicked, this, [this] { MoveIn(candidates_->selectedItems().value(0)); });
    connect(leave_, &QPushButton::clicked, this, [this] { MoveOut(members_->selectedItems().value(0)); });
    // Any change of selection in either list recomputes which move button is enabled and its
    // tooltip.
    for (QListWidget* list : {members_, candidates_})
        connect(list, &QListWidget::itemSelectionChanged, this, &CTeamEditDialog::UpdateState);
    const SOkCancel buttons = MakeOkCancel(*this);

    // Members with the two moves under them and 确定 / 取消 below, the candidates down the right.
    auto* moves = new QHBoxLayout;
    moves->addWidget(join_);
    moves->addWidget(leave_);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setHorizontalSpacing(16);
    layout->addWidget(membersLabel_, 0, 0);
    layout->addWidget(members_, 1, 0);
    layout->addLayout(moves, 2, 0);
    layout->setRowStretch(3, 1);
    layout->addWidget(buttons.ok, 4, 0);
    layout->addWidget(buttons.cancel, 5, 0);
    layout->addWidget(candidatesLabel_, 0, 1);
    // The candidates list spans rows 1 to 5, so it runs beside the members list, the moves, the
    // stretch row and both 确定 and 取消.
    layout->addWidget(candidates_, 1, 1, 5, 1);
    members_->setFixedHeight(125);  // five names and room to spare, as the template has it
    // Each consecutive pair is chained, giving Tab the order members, 加入, 移出, candidates, 确定, 取消.
    QWidget* const order[] = {members_, join_, leave_, candidates_, buttons.ok, buttons.cancel};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    resize(330, 300);
    // The lists are still empty here, so the labels read zero and both move buttons start
    // disabled.
    UpdateState();
}

// The general id comes from each entry's Qt::UserRole data, top to bottom; the display text is
// never parsed.
std::vector<int32_t> CTeamEditDialog::Members() const
{
    std::vector<int32_t> ids;
    for (int i = 0; i < members_->count(); ++i)
        ids.push_back(members_->item(i)->data(Qt::UserRole).toInt());
    return ids;
}

// OnInitDialog reads team_, so the caller must fill Team() before calling this. Calling exec()
// directly would show two empty lists.
int CTeamEditDialog::DoModal()
{
    OnInitDialog();
    return exec();
}

void CTeamEditDialog::OnInitDialog()
{
    setWindowTitle(tr("队伍修改 — %1").arg(QString::fromStdString(FormatNumber(LowSigned16(team_.id)))));

    members_->clear();
    // The stored count is clamped so that a bad value never reads past the members array. For
    // example, a count of 9 with a maximum of 5 lists 5 members, and a negative count lists none.
    const int32_t count = std::clamp(team_.memberCount, 0, STeamRec::kMaxMembers);
    for (int32_t slot = 0; slot < count; ++slot)
        AddEntry(*members_, team_.members[static_cast<size_t>(slot)]);

    candidates_->clear();
    for (const int32_t generalId : TeamCandidates(data_))
        AddEntry(*candidates_, generalId);
    // Selected from the start, so that 加入 and 移出 work without first picking an entry.
    members_->setCurrentRow(0);
    candidates_->setCurrentRow(0);
    members_->setFocus();
    UpdateState();
}

// The shown name is converted from GBK; the id rides along in Qt::UserRole for Members() to read
// back.
void CTeamEditDialog::AddEntry(QListWidget& list, int32_t generalId)
{
    auto* item = new QListWidgetItem(FromGbk(GetDisplayName(data_, generalId, NAME_GENERAL)));
    item->setData(Qt::UserRole, generalId);
    list.addItem(item);
}

// The row is read before takeItem, which removes the entry without deleting it, so the same
// pointer can be added to `to` and made current there. The source list then selects the row the
// entry left, or its new last row. For example, taking row 4 of 5 leaves 4 entries, and min(4, 3)
// = 3.
void CTeamEditDialog::MoveEntry(QListWidget& from, QListWidgetItem* item, QListWidget& to)
{
    const int row = from.row(item);
    to.addItem(from.takeItem(row));
    to.setCurrentItem(item);
    // A list left empty gets no current row.
    if (from.count() > 0)
        from.setCurrentRow(std::min(row, from.count() - 1));
}

void CTeamEditDialog::MoveOut(QListWidgetItem* item)
{
    // A null item (nothing selected) or a team already at its minimum moves nothing. With one
    // member left, a double-click on it is ignored.
    if (!item || members_->count() <= kMinMembers)
        return;
    MoveEntry(*members_, item, *candidates_);
    UpdateState();
}

void CTeamEditDialog::MoveIn(QListWidgetItem* item)
{
    // A full team takes no one else, whether by button or by double-click.
    if (!item || members_->count() >= STeamRec::kMaxMembers)
        return;
    MoveEntry(*candidates_, item, *members_);
    UpdateState();
}

// Each tooltip names the first blocking reason, tested in order: first the member limit, then an
// empty candidate list, then no selection. Enabling tests only the limit and the selection,
// because an empty list also has nothing selected.
void CTeamEditDialog::UpdateState()
{
    const int memberCount = members_->count();
    membersLabel_->setText(tr("队伍成员 %1/%2").arg(memberCount).arg(STeamRec::kMaxMembers));
    candidatesLabel_->setText(tr("可加入的武将 %1").arg(candidates_->count()));

    QString joinTip = tr("把右边选中的武将加入队伍");
    if (memberCount >= STeamRec::kMaxMembers)
        joinTip = tr("队伍已有 %1 名成员，先移出一名才能加入").arg(STeamRec::kMaxMembers);
    else if (candidates_->count() == 0)
        joinTip = tr("没有可加入的武将");
    else if (candidates_->selectedItems().isEmpty())
        joinTip = tr("先在右边的列表中选一名武将");
    join_->setEnabled(memberCount < STeamRec::kMaxMembers && !candidates_->selectedItems().isEmpty());
    join_->setToolTip(joinTip);

    QString leaveTip = tr("把左边选中的成员移出队伍");
    if (memberCount <= kMinMembers)
        leaveTip = tr("队伍至少要有 %1 名成员").arg(kMinMembers);
    else if (members_->selectedItems().isEmpty())
        leaveTip = tr("先在左边的列表中选一名成员");
    leave_->setEnabled(memberCount > kMinMembers && !members_->selectedItems().isEmpty());
    leave_->setToolTip(leaveTip);
}

// The members array is zeroed first, so slots past the new count hold 0. At most kMaxMembers ids
// are copied, and memberCount matches the number copied. For example, 3 ids fill slots 0 to 2,
// slots 3 and 4 are zeroed, and the count becomes 3.
void CTeamEditDialog::accept()
{
    const std::vector<int32_t> ids = Members();
    team_.members.fill(0);
    std::copy(ids.begin(), ids.begin() + std::min<size_t>(ids.size(), STeamRec::kMaxMembers), team_.members.begin());
    team_.memberCount = std::min(static_cast<int32_t>(ids.size()), STeamRec::kMaxMembers);
    QDialog::accept();
}
