// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The general record's block (996 bytes) and texts: the words the editor knows by name, the
// ranges it treats as one, and the ability bit sets. Every other word is carried through unchanged.

#include <bit>
#include <cstddef>
#include <cstdint>

#include "savedata/SaveData.h"
#include "savedata/WordName.h"

namespace generalword {

inline constexpr int kStrength = 0;
inline constexpr int kIntelligence = 1;
inline constexpr int kHp = 2;
inline constexpr int kMaxHp = 3;
inline constexpr int kSp = 4;
inline constexpr int kMaxSp = 5;
inline constexpr int kRighteousness = 6;  // 义理
inline constexpr int kAffinity = 7;       // 相性
inline constexpr int kMorale = 8;
inline constexpr int kIsEvent = 9;  // 0 or 1: which model table word kModel indexes
inline constexpr int kSex = 12;     // 0 female, 1 male
inline constexpr int kRace = 13;
inline constexpr int kLoyalty = 18;
inline constexpr int kMerit = 20;  // 功勋: a 32-bit float
inline constexpr int kExperience = 21;
inline constexpr int kSoldierType = 25;
inline constexpr int kSoldierCount = 26;
// Experience with soldier type t (1 ... 98) lives in word 27 + t.
inline constexpr int kFirstSoldierExperience = 28;
inline constexpr int kLastSoldierExperience = 125;
constexpr int SoldierExperience(int soldierType) { return kFirstSoldierExperience - 1 + soldierType; }
// The learned-ability bit sets (bytes 504 ... 687): bit n of a set lives in byte start + n / 8.
inline constexpr int kFirstBitSet = 126;
inline constexpr int kLastBitSet = 171;
inline constexpr int kSword = 176;  // weapon skills 剑 扇 刀 枪 弓: words kSword ... kBow
inline constexpr int kFan = 177;
inline constexpr int kBlade = 178;
inline constexpr int kSpear = 179;
inline constexpr int kBow = 180;
inline constexpr int kSuperAttack = 181;
inline constexpr int kTitle = 185;
inline constexpr int kWins = 196;
inline constexpr int kLosses = 197;
inline constexpr int kPortrait = 202;
inline constexpr int kModel = 203;
inline constexpr int kNameId = 205;  // GeneralName.txt index, or kCustomNameIdBase + custom name
inline constexpr int kInitialHp = 213;
inline constexpr int kInitialSp = 214;
// The general's identity: the words from kPortrait to this one stay when another general's values
// are pasted over his (as do kIsEvent ... kSex).
inline constexpr int kLastIdentityWord = 210;
inline constexpr int kPlace = 245;   // the team's id while kStatus is generalstatus::kTeamMember
inline constexpr int kStatus = 246;  // status and place kind
// Words 0 ... 244 are the general's values, which copy and paste carry; the place, the status and
// the last two words are his own.
inline constexpr int kCopiedWords = kPlace;

}  // namespace generalword

// Values of the status word.
namespace generalstatus {

inline constexpr int32_t kFree = 0;
inline constexpr int32_t kOne = 1;         // set back to kFree when the general leaves his place
inline constexpr int32_t kFirstBusy = 2;   // below: free to join a team
inline constexpr int32_t kTeamMember = 4;  // member of the team in the place word
inline constexpr int32_t kCaptive = 5;     // as the demo generator marks its captives

}  // namespace generalstatus

// The first word of each learned-ability bit set.
namespace abilitybits {

inline constexpr int kSoldierTypes = generalword::kFirstBitSet;  // Soldier.txt
inline constexpr int kFormations = 130;                          // Format.txt
inline constexpr int kBFMagic = 131;                             // BFMagic.txt
inline constexpr int kSFMagic = 155;                             // SFMagic.txt
inline constexpr int kGenSkills = 163;                           // GenSkill.txt
inline constexpr int kArmySkills = 167;                          // ArmySkill.txt
inline constexpr int kArmyGroupSkills = generalword::kLastBitSet;  // ArmyGroupSkill.txt

}  // namespace abilitybits

// Bit `id` of the ability set starting at word `firstWord`.
inline bool AbilityBit(const SGeneralRec& general, int firstWord, int id)
{
    return (general.data[4 * firstWord + id / 8] >> (id % 8)) & 1;
}

inline void SetAbilityBit(SGeneralRec& general, int firstWord, int id, bool on)
{
    uint8_t& byte = general.data[4 * firstWord + id / 8];
    const auto bit = static_cast<uint8_t>(1u << (id % 8));
    byte = on ? static_cast<uint8_t>(byte | bit) : static_cast<uint8_t>(byte & ~bit);
}

// The general's texts of a custom-general file: indexes into SGeneralRec::texts.
namespace generaltext {

inline constexpr int kStyleName = 0;  // 字
inline constexpr int kBanner = 1;     // 旗号
inline constexpr int kFullName = 2;   // 姓名

}  // namespace generaltext

inline constexpr const char* kGeneralTextNames[3] = {"字", "旗号", "姓名"};

// 功勋 is a float; 头像 is never negative.
inline constexpr SWordName kGeneralWordNames[] = {
    {generalword::kStrength, "武力"},
    {generalword::kIntelligence, "智力"},
    {generalword::kHp, "体力"},
    {generalword::kMaxHp, "最大体力"},
    {generalword::kSp, "技力"},
    {generalword::kMaxSp, "最大技力"},
    {generalword::kRighteousness, "义理"},
    {generalword::kAffinity, "相性"},
    {generalword::kMorale, "士气"},
    {generalword::kIsEvent, "isEvent"},
    {generalword::kSex, "性别"},
    {generalword::kRace, "种族"},
    {generalword::kLoyalty, "忠诚"},
    {generalword::kMerit, "功勋", kWholeFloatValues},
    {generalword::kExperience, "经验"},
    {generalword::kSoldierType, "当前兵种"},
    {generalword::kSoldierCount, "士兵数"},
    {generalword::kSword, "剑"},
    {generalword::kFan, "扇"},
    {generalword::kBlade, "刀"},
    {generalword::kSpear, "枪"},
    {generalword::kBow, "弓"},
    {generalword::kSuperAttack, "专用必杀"},
    {generalword::kTitle, "官爵"},
    {generalword::kWins, "胜场"},
    {generalword::kLosses, "败场"},
    {generalword::kPortrait, "头像", kNonNegativeInt32Values},
    {generalword::kModel, "造型"},
    {generalword::kNameId, "姓名编号"},
    {generalword::kInitialHp, "初始体力"},
    {generalword::kInitialSp, "初始技力"},
    {generalword::kPlace, "位置"},
    {generalword::kStatus, "状态"},
};

inline int32_t GeneralPlace(const SGeneralRec& general) { return general.Word(generalword::kPlace); }
inline int32_t GeneralStatus(const SGeneralRec& general) { return general.Word(generalword::kStatus); }
inline int32_t GeneralNameId(const SGeneralRec& general) { return general.Word(generalword::kNameId); }
inline float GeneralMerit(const SGeneralRec& general) { return std::bit_cast<float>(general.Word(generalword::kMerit)); }

// Sets the place and status words together: a team's id and generalstatus::kTeamMember, or 0, 0.
inline void SetGeneralPlace(SGeneralRec& general, int32_t place, int32_t status)
{
    general.SetWord(generalword::kPlace, place);
    general.SetWord(generalword::kStatus, status);
}
