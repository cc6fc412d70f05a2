// SPDX-License-Identifier: GPL-3.0-or-later
#include "edits/ChangeTeamMembers.h"

#include <algorithm>
#include <utility>

#include "savedata/GeneralLayout.h"
#include "savedata/SaveData.h"
#include "savedata/TeamLayout.h"

namespace {

// The count is clamped, so a negative or oversized memberCount yields at most kMaxMembers ids.
std::vector<int32_t> MembersOf(const STeamRec& team)
{
    const int32_t count = std::clamp(team.memberCount, 0, STeamRec::kMaxMembers);
    return std::vector<int32_t>(team.members.begin(), team.members.begin() + count);
}

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The team that a general's place word names and that lists him; 0 for none.
size_t TeamListing(const SSaveData& data, int32_t place, int32_t general)
{
    // Index 0 means either that the place word names no team, or that the team it names does not
    // list the general.
    const size_t index = data.teamTable.IndexOf(place);
    return index != 0 && Contains(MembersOf(data.teamTable.records[index]), general) ? index : 0;
}

// The caller must pass at most kMaxMembers ids. The unused slots are zeroed and the count is set
// to the list's size.
void SetMembers(STeamRec& team, const std::vector<int32_t>& members)
{
    team.members.fill(0);
    std::copy(members.begin(), members.end(), team.members.begin());
    team.memberCount = static_cast<int32_t>(members.size());
}

// Every slot naming the general is removed, and the others move up in order. A team that does not
// list him is left untouched, count included.
void RemoveEverySlotOf(STeamRec& team, int32_t general)
{
    std::vector<int32_t> members = MembersOf(team);
    const auto end = std::remove(members.begin(), members.end(), general);
    if (end == members.end())
        return;
    members.erase(end, members.end());
    SetMembers(team, members);
}

}  // namespace

SChangeTeamMembers::SChangeTeamMembers(int32_t teamId, std::vector<int32_t> members)
    : teamId_(teamId), members_(std::move(members))
{
    // Ids past the fifth are dropped, which keeps every list SetMembers gets within the array.
    if (members_.size() > static_cast<size_t>(STeamRec::kMaxMembers))
        members_.resize(STeamRec::kMaxMembers);
}

SChangeTeamMembers::SPlan SChangeTeamMembers::MakePlan(const SSaveData& data) const
{
    SPlan plan;
    plan.team = data.teamTable.IndexOf(teamId_);
    if (plan.team == 0)
        return plan;

    // Each entry of the new list that names a current member keeps one slot of his, so the
    // members who stay keep their order; the others join after them.
    const std::vector<int32_t> old = MembersOf(data.teamTable.records[plan.team]);
    // stays[slot] marks an old slot claimed by an entry of the new list. A claimed slot cannot be
    // claimed twice, so a duplicate entry becomes a newcomer.
    std::vector<bool> stays(old.size(), false);
    std::vector<int32_t> newcomers;
    for (const int32_t general : members_) {
        size_t slot = 0;
        // Finds the first unclaimed old slot holding this general. Example: old [5,7,5] and new
        // [5,9,5,5] claim slots 0 and 2; 9 and the last 5 become newcomers.
        while (slot < old.size() && (stays[slot] || old[slot] != general))
            ++slot;
        if (slot < old.size())
            stays[slot] = true;
        else
            newcomers.push_back(general);
    }
    // In that example the members are [5,5] here, then [5,5,9] once the newcomers are added; the
    // second newcomer 5 is skipped as already present.
    for (size_t slot = 0; slot < old.size(); ++slot)
        if (stays[slot])
            plan.members.push_back(old[slot]);
    for (const int32_t general : newcomers) {
        if (Contains(plan.members, general))
            continue;  // already in the team: one slot is enough
        plan.members.push_back(general);
        size_t oldTeam = 0;
        const size_t index = data.generalTable.IndexOf(general);
        if (index != 0) {
            const SGeneralRec& record = data.generalTable.records[index];
            if (GeneralStatus(record) == generalstatus::kTeamMember)
                oldTeam = TeamListing(data, GeneralPlace(record), general);
        }
        // A general whose listing team is this team is recorded with no team to leave.
        plan.joining.push_back({general, oldTeam == plan.team ? 0 : oldTeam});
    }
    // In the example, 7 is leaving. A former member who still holds another slot is not leaving,
    // and one listed twice is named once.
    for (size_t slot = 0; slot < old.size(); ++slot)
        if (!stays[slot] && !Contains(plan.members, old[slot]) && !Contains(plan.leaving, old[slot]))
            plan.leaving.push_back(old[slot]);
    return plan;
}

void SChangeTeamMembers::KeepBefore(const SSaveData& data, SDataSnapshot& before) const
{
    const SPlan plan = MakePlan(data);
    if (plan.team == 0)
        return;
    // The team is kept by the id of its record. Every general whose words change is kept, along
    // with each team he leaves.
    before.KeepTeam(data, data.teamTable.records[plan.team].id);
    for (const int32_t general : plan.leaving)
        before.KeepGeneral(data, general);
    for (const SJoin& join : plan.joining) {
        before.KeepGeneral(data, join.general);
        if (join.oldTeam != 0)
            before.KeepTeam(data, data.teamTable.records[join.oldTeam].id);
    }
}

void SChangeTeamMembers::Write(SSaveData& data) const
{
    const SPlan plan = MakePlan(data);
    if (plan.team == 0)
        return;
    STeamRec& team = data.teamTable.records[plan.team];
    // Each newcomer is first taken out of every slot of the team that listed him, then this team
    // gets its new list.
    for (const SJoin& join : plan.joining)
        if (join.oldTeam != 0)
            RemoveEverySlotOf(data.teamTable.records[join.oldTeam], join.general);
    SetMembers(team, plan.members);

    for (const int32_t general : plan.leaving) {
        const size_t index = data.generalTable.IndexOf(general);
        if (index == 0)
            continue;  // record 0 stands for every unknown id and is never written
        SGeneralRec& record = data.generalTable.records[index];
        const int32_t status = GeneralStatus(record);
        // A general with status kOne only gets his status set to kFree. His place word is left as
        // it is.
        if (status == generalstatus::kOne) {
            record.SetWord(generalword::kStatus, generalstatus::kFree);
        } else if (status == generalstatus::kTeamMember) {
            // Words that name another team listing him are that team's business.
            const size_t named = TeamListing(data, GeneralPlace(record), general);
            // His place is cleared only when it names no listing team or names this team; it is
            // left alone when it names another team that still lists him.
            if (named == 0 || named == plan.team) {
                SetGeneralPlace(record, 0, generalstatus::kFree);
            }
        }
    }
    for (const SJoin& join : plan.joining) {
        const size_t index = data.generalTable.IndexOf(join.general);
        if (index == 0)
            continue;
        SGeneralRec& record = data.generalTable.records[index];
        // Each newcomer's place word takes this team's id and his status becomes team member.
        SetGeneralPlace(record, team.id, generalstatus::kTeamMember);
    }
}

STeamRec TeamEditCopy(const STeamRec& team)
{
    STeamRec copy;
    copy.id = team.id;
    // Only the first 4 * kEditedWords bytes of the block are copied.
    std::copy_n(team.data, 4 * teamword::kEditedWords, copy.data);
    copy.memberCount = team.memberCount;
    copy.members = team.members;
    return copy;
}

std::vector<int32_t> TeamCandidates(const SSaveData& data)
{
    const SGeneralTable& generals = data.generalTable;
    // Same bounds as the dialog: records 1 up to the lesser of the count and the last record
    // index.
    const int32_t count = std::min<int32_t>(generals.count, static_cast<int32_t>(generals.records.size()) - 1);
    std::vector<int32_t> ids;
    for (int32_t i = 1; i <= count; ++i) {
        const SGeneralRec& general = generals.records[static_cast<size_t>(i)];
        if (GeneralStatus(general) < generalstatus::kFirstBusy)
            ids.push_back(general.id);
    }
    return ids;
}
