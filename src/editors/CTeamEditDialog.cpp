/*
 * A modal dialog that edits the member list of one team held in team_: the left list shows its
 * current members, the right list the generals free to join, and a double-click moves a name from
 * one list to the other. DoModal fills both lists from team_ and data_ before it runs the event
 * loop, so team_ must be set first. Each list item carries its general id in Qt::UserRole, and
 * Members reads those ids back in list order. Only accept writes the left list back into team_;
 * cancelling leaves team_ as it was.
 */
#include "editors/CTeamEditDialog.h"

#include <QGridLayout>
#include <QListWidget>

#include <algorithm>

#include "editors/DialogButtons.h"
#include "lists/DialogFont.h"
#include "pages/RecordPage.h"
#include "savedata/Accessors.h"
#include "tables/NameTables.h"

namespace {

// The member list never drops below one name by double-click.
constexpr int kMinMembers = 1;
// The general word whose value decides whether a general is offered as a candidate.
constexpr int kGeneralWordStatus = 246;
constexpr int32_t kFirstBusyStatus = 2;  // below: free to join a team

// Single selection and no sorting, so the members keep the order in which they were added or
// moved.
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

CTeamEditDialog::CTeamEditDialog(const SSaveData& data, QWidget* parent) : QDialog(parent), data_(data)
{
    setObjectName(QString::number(IDD));
    setFont(DialogFont(font()));

    members_ = MakeList(this, IDC_MEMBERS);
    candidates_ = MakeList(this, IDC_CANDIDATES);
    connect(members_, &QListWidget::itemDoubleClicked, this, &CTeamEditDialog::OnMemberDoubleClicked);
    connect(candidates_, &QListWidget::itemDoubleClicked, this, &CTeamEditDialog::OnCandidateDoubleClicked);
    const SOkCancel buttons = MakeOkCancel(*this);

    // Members above the two buttons on the left, the candidates down the right.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setHorizontalSpacing(16);
    layout->addWidget(members_, 0, 0);
    layout->setRowStretch(1, 1);
    layout->addWidget(buttons.ok, 2, 0);
    layout->addWidget(buttons.cancel, 3, 0);
    layout->addWidget(candidates_, 0, 1, 4, 1);
    members_->setFixedHeight(125);  // five names and room to spare, as the template has it
    resize(300, 270);
}

std::vector<int32_t> CTeamEditDialog::Members() const
{
    std::vector<int32_t> ids;
    // Ids come from each item's Qt::UserRole data, in the order the list shows them.
    for (int i = 0; i < members_->count(); ++i)
        ids.push_back(members_->item(i)->data(Qt::UserRole).toInt());
    return ids;
}

int CTeamEditDialog::DoModal()
{
    OnInitDialog();
    return exec();
}

void CTeamEditDialog::OnInitDialog()
{
    // The title shows the team id as LowSigned16 gives it.
    setWindowTitle(QStringLiteral("队伍修改 — %1").arg(QString::fromStdString(FormatNumber(LowSigned16(team_.id)))));

    members_->clear();
    // The stored count is clamped to 0..kMaxMembers, so a damaged count never reads past the
    // members array.
    const int32_t count = std::clamp(team_.memberCount, 0, STeamRec::kMaxMembers);
    for (int32_t slot = 0; slot < count; ++slot)
        AddEntry(*members_, team_.members[static_cast<size_t>(slot)]);

    candidates_->clear();
    const auto& generals = data_.generalTable;
    // The last index is capped at records.size() - 1, so a count larger than the table cannot
    // index past it; with a count of 120 and 100 records, generals 1 to 99 are checked. Record 0
    // is skipped.
    const int32_t generalCount = std::min<int32_t>(generals.count, static_cast<int32_t>(generals.records.size()) - 1);
    for (int32_t i = 1; i <= generalCount; ++i) {
        const SGeneralRec& general = generals.records[static_cast<size_t>(i)];
        if (general.Word(kGeneralWordStatus) < kFirstBusyStatus)
            AddEntry(*candidates_, general.id);
    }
}

void CTeamEditDialog::AddEntry(QListWidget& list, int32_t generalId)
{
    // The name is looked up by id and converted from GBK for display; the id goes into the item so
    // it survives the move between lists.
    auto* item = new QListWidgetItem(QString::fromStdString(GbkToUtf8(GetDisplayName(data_, generalId, NAME_GENERAL))));
    item->setData(Qt::UserRole, generalId);
    list.addItem(item);
}

void CTeamEditDialog::MoveEntry(QListWidget& from, QListWidgetItem* item, QListWidget& to)
{
    if (!item)
        return;
    // takeItem removes the item from its list and hands it over, and addItem appends it to the end
    // of the other list, which then owns it.
    to.addItem(from.takeItem(from.row(item)));
}

void CTeamEditDialog::OnMemberDoubleClicked(QListWidgetItem* item)
{
    // A double-click on the last remaining member does nothing.
    if (members_->count() <= kMinMembers)
        return;
    MoveEntry(*members_, item, *candidates_);
}

void CTeamEditDialog::OnCandidateDoubleClicked(QListWidgetItem* item)
{
    // A candidate cannot join a team that already has kMaxMembers members.
    if (members_->count() >= STeamRec::kMaxMembers)
        return;
    MoveEntry(*candidates_, item, *members_);
}

void CTeamEditDialog::accept()
{
    const std::vector<int32_t> ids = Members();
    // Slots past the new list are zeroed, so no former member is left behind in an unused slot.
    team_.members.fill(0);
    // At most kMaxMembers ids are copied, and the count below is capped to match.
    std::copy(ids.begin(), ids.begin() + std::min<size_t>(ids.size(), STeamRec::kMaxMembers), team_.members.begin());
    team_.memberCount = std::min(static_cast<int32_t>(ids.size()), STeamRec::kMaxMembers);
    QDialog::accept();
}
