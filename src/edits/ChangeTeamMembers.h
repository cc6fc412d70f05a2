// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gives a team a new member list: the team dialog's result. Members who are no longer in the
// list leave the team; new members leave the team they served in and join this one (their place
// word takes the team's id, their status word says member of a team). Members who stay keep their
// slots and their order; new members follow them in the order given.
//
// A former member's slot is taken out of this team itself, and a new member leaves the team his
// place word names only when that team lists him, so that a damaged file (a general listed in two
// teams, a place word naming a team id outside the map) does not make the edit change a team it
// was not asked to change.

#include <cstdint>
#include <string>
#include <vector>

#include "edits/EditOperation.h"

class SChangeTeamMembers : public SEditOperation {
public:
    // members: the new member list in the dialog's order; at most 5 are taken.
    SChangeTeamMembers(int32_t teamId, std::vector<int32_t> members);

    std::string Text() const override { return UiText("EditSteps", "修改队伍成员"); }
    BlockKind EditedKind() const override { return BlockKind::Team; }

protected:
    void KeepBefore(const SSaveData& data, SDataSnapshot& before) const override;
    void Write(SSaveData& data) const override;

private:
    struct SJoin {
        int32_t general = 0;
        size_t oldTeam = 0;  // index of the team he leaves; 0 for none
    };
    struct SPlan {
        size_t team = 0;               // index of the edited team; 0: nothing to do
        std::vector<int32_t> members;  // its members afterwards, in slot order
        std::vector<int32_t> leaving;  // former members who are no longer in it
        std::vector<SJoin> joining;
    };
    SPlan MakePlan(const SSaveData& data) const;

    int32_t teamId_;
    std::vector<int32_t> members_;
};

// The generals the team dialog offers to join a team, in record order: those whose status is
// below generalstatus::kFirstBusy.
std::vector<int32_t> TeamCandidates(const SSaveData& data);

// What the team dialog is handed of a team: its id, its leading words and its members; the rest
// of the block stays blank.
STeamRec TeamEditCopy(const STeamRec& team);
