// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/NameTables.h"

#include "tables/LocalFiles.h"
#include "tables/TextLoader.h"

#include <algorithm>
#include <climits>

// Each table starts at its full capacity, so the loaders write entries by index and never grow a
// table; the integer tables start at 0.
SNameTables::SNameTables()
    : generalTxt(kGeneralCapacity),
      generalNameTxt(kGeneralNameCapacity),
      thingTxt(kThingCapacity),
      bfMagicTxt(kBFMagicCapacity),
      sfMagicTxt(kSFMagicCapacity),
      genSkillTxt(kGenSkillCapacity),
      cityTxt(kCityCapacity),
      armyGroupSkillTxt(kArmyGroupSkillCapacity),
      armySkillTxt(kArmySkillCapacity),
      superAtkTxt(kSuperAtkCapacity),
      soldierTxt(kSoldierCapacity),
      formatTxt(kFormatCapacity),
      titleTxt(kTitleCapacity),
      resIdTxt(kResIDCapacity),
      levelThresholds(kLevelCapacity, 0),
      itemCategories(kThingCapacity, 0)
{
}

SNameTables::SNameTables(const std::string& directory) : SNameTables()
{
    // The type names must exist before thing.txt is read, since LoadThingTable compares each
    // line's type field with them.
    InitItemTypeNames();
    LoadThingTable(directory);

    struct NameFile {
        const char* fileName;
        std::vector<std::string>& table;
        int firstEntry;
        int defaultCount;
        std::string defaultPrefix;
    };
    // Only city.txt and general.txt have a prefix, so only their empty entries 1..301 and 1..1999
    // get default names. Both resource files fill resIdTxt: an identifier from ResIDEvent.txt is
    // counted from kResIDEventBase, so its id 5 fills entry 205.
    const NameFile files[] = {
        {"city.txt", cityTxt, 0, 301, Utf8ToGbk("城市")},
        {"general.txt", generalTxt, 0, 1999, Utf8ToGbk("武将")},
        {"GeneralName.txt", generalNameTxt, 0, 0, {}},
        {"ArmyGroupSkill.txt", armyGroupSkillTxt, 0, 0, {}},
        {"ArmySkill.txt", armySkillTxt, 0, 0, {}},
        {"SuperAtk.txt", superAtkTxt, 0, 0, {}},
        {"BFMagic.txt", bfMagicTxt, 0, 0, {}},
        {"SFMagic.txt", sfMagicTxt, 0, 0, {}},
        {"Soldier.txt", soldierTxt, 0, 0, {}},
        {"GenSkill.txt", genSkillTxt, 0, 0, {}},
        {"Format.txt", formatTxt, 0, 0, {}},
        {"Title.txt", titleTxt, 0, 0, {}},
        {"ResID.txt", resIdTxt, 0, 0, {}},
        {"ResIDEvent.txt", resIdTxt, kResIDEventBase, 0, {}},
    };
    for (const NameFile& file : files)
        LoadNameTable(JoinPath(directory, file.fileName), file.table, file.firstEntry,
                      file.defaultCount, file.defaultPrefix);

    // Each line's field 1 gives the index and field 2 the threshold.
    LoadLevelTable(JoinPath(directory, "GenLV.txt"), levelThresholds, 2);
}

void SNameTables::InitItemTypeNames()
{
    static const char* const kNames[10] = {"全部", "剑", "扇", "大刀", "枪",
                                           "弓", "坐骑", "道具", "配方", "消耗品"};
    // The names are stored as GBK so that they can be compared byte for byte with the type field
    // of thing.txt.
    for (size_t i = 0; i < itemTypeNames.size(); ++i)
        itemTypeNames[i] = Utf8ToGbk(kNames[i]);
}

namespace {

// Item category by index of itemTypeNames (entry 0, "全部", takes part in no comparison).
constexpr int32_t kCategoryByTypeName[10] = {0, 1, 1, 1, 1, 1, 2, 3, 4, 5};
// Category for an item whose type matches none of itemTypeNames 1..9.
constexpr int32_t kOtherItemCategory = 10;

// True when `id` addresses an entry of a table of `capacity` entries starting at `firstEntry`.
bool FitsTable(int32_t id, int firstEntry, size_t capacity)
{
    // The sum is taken in 64 bits so that it cannot overflow. With firstEntry 200 and capacity
    // 400, id 199 fits (entry 399) but id 200 does not.
    return id >= 0 && static_cast<int64_t>(firstEntry) + id < static_cast<int64_t>(capacity);
}

}  // namespace

void SNameTables::LoadThingTable(const std::string& directory)
{
    // Clearing first keeps categories from an earlier load from lasting after this one.
    std::fill(itemCategories.begin(), itemCategories.end(), 0);
    ForEachLine(JoinPath(directory, "thing.txt"), [this](std::string_view line) {
        int32_t id = 0;
        // An identifier that is not a number reads as 0, so its line fills entry 0.
        GetField(line, 1, id);
        if (!FitsTable(id, 0, thingTxt.size()) || !FitsTable(id, 0, itemCategories.size()))
            return;
        thingTxt[id] = GetField(line, 2);
        const std::string type = GetField(line, 3);
        itemCategories[id] = kOtherItemCategory;
        // The search starts at 1 because entry 0 ("全部") is no item type. The first match wins: "枪"
        // gives category 1 and "坐骑" gives 2.
        for (size_t t = 1; t < itemTypeNames.size(); ++t) {
            if (type == itemTypeNames[t]) {
                itemCategories[id] = kCategoryByTypeName[t];
                break;
            }
        }
    });
}

void SNameTables::LoadNameTable(const std::string& path, std::vector<std::string>& table,
                                int firstEntry, int defaultCount, const std::string& defaultPrefix)
{
    ForEachLine(path, [&](std::string_view line) {
        int32_t id = 0;
        GetField(line, 1, id);
        // A later line with the same id overwrites an earlier one.
        if (FitsTable(id, firstEntry, table.size()))
            table[firstEntry + id] = GetField(line, 2);
    });
    if (defaultPrefix.empty())
        return;
    // The loop stops at the table's end even when defaultCount is larger, and entry 0 never gets a
    // default.
    for (int i = 1; i <= defaultCount && FitsTable(i, firstEntry, table.size()); ++i) {
        std::string& entry = table[firstEntry + i];
        if (entry.empty())
            entry = defaultPrefix + std::to_string(i);
    }
}

void SNameTables::LoadLevelTable(const std::string& path, std::vector<int32_t>& table, int field)
{
    ForEachLine(path, [&](std::string_view line) {
        // An index that is not a number lands in entry 0.
        const int32_t index = AtoiBytes(GetField(line, 1));
        if (FitsTable(index, 0, table.size()))
            table[index] = AtoiBytes(GetField(line, field));
    });
}

std::string FindTablesNear(const std::string& programDirectory)
{
    // The program's own folder is tried before the one above it.
    if (HasNameTables(programDirectory))
        return programDirectory;
    const std::string parent = ParentDirectory(programDirectory);
    return !parent.empty() && HasNameTables(parent) ? parent : std::string();
}

bool HasNameTables(const std::string& directory)
{
    static constexpr const char* kFiles[] = {
        "city.txt",     "general.txt",  "GeneralName.txt", "thing.txt",    "BFMagic.txt",    "SFMagic.txt",
        "GenSkill.txt", "ArmyGroupSkill.txt", "ArmySkill.txt", "SuperAtk.txt", "Soldier.txt", "Format.txt",
        "Title.txt",    "ResID.txt",    "ResIDEvent.txt",  "GenLV.txt",
    };
    // One readable file is enough for a folder to count.
    return std::any_of(std::begin(kFiles), std::end(kFiles), [&](const char* name) {
        return IsReadableFile(JoinPath(directory, name));
    });
}
