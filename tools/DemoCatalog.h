// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The demo world's names (UTF-8): people, cities, item kinds, skills, soldier types and the rest of
// the game's reference tables. Everything is written by this program's own generators and lists.

#include <cstdint>
#include <string>
#include <vector>

struct SPersonName {
    std::string surname;
    std::string given;
    bool female = false;
    std::string Full() const { return surname + given; }
};

// `count` different names of the era, the same for the same seed.
std::vector<SPersonName> MakePersonNames(int count, uint64_t seed);

// The names of GeneralName.txt: name id n is entry n - 1.
constexpr int kGeneralNameCount = 1999;
const std::vector<SPersonName>& DemoPersonNames();

// A courtesy name (字) of two characters.
std::string MakeCourtesyName(uint64_t seed);

// City names for ids 1 to count (entry 0 unused), all different.
std::vector<std::string> MakeCityNames(int count);

struct SThingKind {
    std::string name;
    std::string type;  // 剑 扇 大刀 枪 弓 坐骑 道具 配方 消耗品, or another word
    int category = 10;  // 1 weapon, 2 mount, 3 tool, 4 recipe, 5 consumable, 10 other
};

// Item kinds for ids 1 to size-1 (entry 0 unused).
const std::vector<SThingKind>& ThingKinds();

// A simple name table: entry i is the name of id i (entry 0 unused).
struct SNamedTable {
    std::string file;
    std::vector<std::string> names;
};

// The name tables other than city.txt, general.txt, GeneralName.txt, thing.txt and GenLV.txt.
std::vector<SNamedTable> MakeReferenceTables();

// GenLV.txt: threshold of level i (i from 1 to 99).
int32_t LevelThreshold(int level);

// Number of entries (ids 1..n) in some tables the save generator draws from.
constexpr int kDemoSoldierTypes = 40;
constexpr int kDemoFormations = 12;
constexpr int kDemoTitles = 48;
constexpr int kDemoSuperAtks = 60;
constexpr int kDemoBFMagics = 80;
constexpr int kDemoSFMagics = 60;
constexpr int kDemoGenSkills = 30;
constexpr int kDemoArmySkills = 36;
constexpr int kDemoArmyGroupSkills = 20;
constexpr int kDemoModels = 150;
constexpr int kDemoEventModels = 40;
