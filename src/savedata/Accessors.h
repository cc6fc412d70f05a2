// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cross-record questions and operations: display names, rulers, team members, treasuries,
// equipment and the copying of one general's data onto others.

#include <cstdint>
#include <string>
#include <vector>

#include "savedata/SaveData.h"

class SNameTables;

// Owner kinds of GetRulerOf and CollectTeamMembers.
enum : int32_t { OWNER_NATION = 1, OWNER_CITY = 2, OWNER_GENERAL = 3, OWNER_TEAM = 4, OWNER_FIELD = 5 };

// Name categories of GetDisplayName.
enum : int32_t {
    NAME_CITY = 2,
    NAME_GENERAL = 3,
    NAME_THING = 6,
    NAME_ARMY_GROUP_SKILL = 10,
    NAME_ARMY_SKILL = 11,
    NAME_SUPER_ATK = 12,
    NAME_SF_MAGIC = 14,
    NAME_SOLDIER = 15,
    NAME_GEN_SKILL = 16,
    NAME_FORMAT = 17,
    NAME_TITLE = 18,
    NAME_LEVEL = 50,
};

// The display text (GBK bytes) of an id: a table name, a general's name, a level, or "未知%d".
std::string GetDisplayName(const SSaveData& data, int32_t id, int32_t category);

// The general id of the ruler of the nation that owns the thing, or 0.
int32_t GetRulerOf(const SSaveData& data, int32_t id, int32_t ownerKind);

// Number of team members under the owner (saturating at INT32_MAX); when `list` is given the
// member ids are appended, at most kMaxCollectedIds of them per call.
constexpr size_t kMaxCollectedIds = size_t{1} << 20;
int32_t CollectTeamMembers(const SSaveData& data, int32_t id, int32_t ownerKind, std::vector<int32_t>* list = nullptr);

// Rebuilds data.treasuryCounts (1000 entries) for the nation.
void CountTreasuryItems(const SSaveData& data, int32_t nationId);

// Takes a general out of his team (status 4) or clears status 1.
void LeaveTeam(SSaveData& data, int32_t generalId);

// 1-based slot of the general in the team, or -1.
int32_t FindMemberSlot(const STeamRec& team, int32_t generalId);

// The equipment operations take the item categories from `tables`; when it is null, from the
// name tables of the file the general table belongs to, and without those every category is 0.
// In a custom-general file they do nothing.

// out[0] count, out[1..3] the kinds in the weapon, mount and tool slots. Nothing in custom-general mode.
void GetEquipmentKinds(const SGeneralTable& generals, int32_t generalId, int32_t out[4],
                       const SNameTables* tables = nullptr);

// Puts an item of `kind` into the matching slot (changing the carried instance, or adding one).
// Nothing for an id without a general record.
void GiveEquipmentKind(SGeneralTable& generals, int32_t generalId, int32_t kind, const SNameTables* tables = nullptr);

// The general's values (generalword::kCopiedWords) and the three texts; not the id, the carried
// items, the place, the status or the last two words.
void CopyGeneral(SGeneralRec& target, const SGeneralRec& source);

// Word-wise merge of the general's values by the paste mask (bit-wise for the ability sets).
void MergeGeneralBlock(SGeneralRec& target, const SGeneralRec& source, const SGeneralRec& mask);

// Merge plus the equipment kinds of mask.things. Nothing for an id without a general record.
void PasteGeneral(const SGeneralRec& mask, const SGeneralRec& source, SGeneralTable& generals, int32_t targetId,
                  const SNameTables* tables = nullptr);
