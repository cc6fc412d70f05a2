// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's reference tables, indexed by identifier, and the conversions between the game's
// Traditional edition (Big5 names) and the Simplified user interface (GBK). All strings are byte
// strings exactly as read; nothing here knows about Qt.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/LocalFiles.h"

class SNameTables {
public:
    // Capacities of the tables, fixed by the game's identifier ranges.
    static constexpr int kGeneralCapacity = 2000;
    static constexpr int kGeneralNameCapacity = 2000;
    static constexpr int kThingCapacity = 1000;
    static constexpr int kBFMagicCapacity = 1000;
    static constexpr int kSFMagicCapacity = 1000;
    static constexpr int kGenSkillCapacity = 100;
    static constexpr int kCityCapacity = 400;
    static constexpr int kArmyGroupSkillCapacity = 100;
    static constexpr int kArmySkillCapacity = 100;
    static constexpr int kSuperAtkCapacity = 700;
    static constexpr int kSoldierCapacity = 200;
    static constexpr int kFormatCapacity = 20;
    static constexpr int kTitleCapacity = 300;
    static constexpr int kResIDCapacity = 400;
    static constexpr int kResIDEventBase = 200;
    static constexpr int kCustomNameCapacity = 500;
    static constexpr int kLevelCapacity = 100;

    // Empty tables: every string empty, every integer 0 (no file is read).
    SNameTables();
    // Loads every table from the text files in `directory` (opened by full path; the process's
    // current directory is left alone). Missing files leave their tables empty (plus defaults).
    explicit SNameTables(const std::string& directory);

    // Steps of the load, public so that tests can run them one by one. A line whose identifier
    // falls outside its table (below 0, or at or beyond the table's end counted from firstEntry)
    // is skipped.
    void InitItemTypeNames();
    // Reads thing.txt from `directory`; compares types with itemTypeNames, so InitItemTypeNames first.
    void LoadThingTable(const std::string& directory);
    // Entry firstEntry + id = field 2; then, with a non-empty prefix, entries 1..defaultCount that
    // are still empty become prefix + number.
    void LoadNameTable(const std::string& path, std::vector<std::string>& table, int firstEntry,
                       int defaultCount, const std::string& defaultPrefix);
    // Entry id = atoi of field `field`; a missing file leaves the table as it was.
    void LoadLevelTable(const std::string& path, std::vector<int32_t>& table, int field);

    // Display conversion (Big5 -> GBK, Traditional -> Simplified, byte length kept) and storage
    // conversion (GBK, Simplified -> Traditional -> Big5). Identities while `traditional` is off.
    std::string ToSimplified(const std::string& text) const;
    std::string ToTraditional(const std::string& text) const;

    // The Traditional switch (繁体版): the files these tables serve are of the game's Traditional
    // edition, which stores names in Big5. The application keeps it; the conversions read it.
    bool traditional = false;

    std::array<std::string, 10> itemTypeNames;
    std::vector<std::string> generalTxt;         // general.txt, 2000
    std::vector<std::string> generalNameTxt;     // GeneralName.txt, 2000
    std::vector<std::string> thingTxt;           // thing.txt field 2, 1000
    std::vector<std::string> bfMagicTxt;         // BFMagic.txt, 1000
    std::vector<std::string> sfMagicTxt;         // SFMagic.txt, 1000
    std::vector<std::string> genSkillTxt;        // GenSkill.txt, 100
    std::vector<std::string> cityTxt;            // city.txt, 400
    std::vector<std::string> armyGroupSkillTxt;  // ArmyGroupSkill.txt, 100
    std::vector<std::string> armySkillTxt;       // ArmySkill.txt, 100
    std::vector<std::string> superAtkTxt;        // SuperAtk.txt, 700
    std::vector<std::string> soldierTxt;         // Soldier.txt, 200
    std::vector<std::string> formatTxt;          // Format.txt, 20
    std::vector<std::string> titleTxt;           // Title.txt, 300
    std::vector<std::string> resIdTxt;           // ResID.txt 0..199, ResIDEvent.txt 200..399
    std::array<std::string, kCustomNameCapacity> customGeneralNames;  // filled by the save reader
    std::vector<int32_t> levelThresholds;        // GenLV.txt field 2, 100
    std::vector<int32_t> itemCategories;         // from thing.txt, 1000
};

// Field n (from 1) of a table line: fields are separated by runs of ASCII spaces; a line with
// fewer fields yields its last field. The second form also gives the field's atoi value.
std::string GetField(std::string_view line, int n);
std::string GetField(std::string_view line, int n, int32_t& value);
// The C library's atoi rule on a byte string: blanks, optional sign, digits; 0 without digits.
int32_t AtoiBytes(std::string_view text);

// Whether `directory` holds any of the game's text tables (city.txt, GeneralName.txt, ...).
bool HasNameTables(const std::string& directory);
// Where a program in `programDirectory` finds the tables by itself: that folder when it holds them,
// else the folder above it when that one does (the Windows zip, unpacked into the game's folder,
// puts the programs in a folder of their own there); empty when neither does.
std::string FindTablesNear(const std::string& programDirectory);

// What ToSimplified gives with the Traditional switch on: Big5 names in their Simplified GBK form.
std::string Big5ToSimplifiedGbk(const std::string& big5);

// GBK <-> UTF-8 for the program's own texts and for display; unmappable characters become '?'.
std::string Utf8ToGbk(std::string_view utf8);
std::string GbkToUtf8(std::string_view gbk);

// Text the user typed (UTF-8) in the form a save stores it: GBK, or, for the Traditional edition,
// each character's Traditional form in Big5 (what ToTraditional stores). Unlike the conversions
// above it never writes '?' for a character: it stops at the first one the code page lacks.
struct SStoredText {
    std::string bytes;                   // complete only when the text is UTF-8 and fits
    bool utf8 = true;                    // false: the input is not valid UTF-8
    std::optional<char32_t> unstorable;  // the first character the code page cannot hold
};
SStoredText StoreTypedText(std::string_view utf8, bool traditional);
// The name of the code page names are stored in: "GBK", or "Big5" for the Traditional edition.
const char* StoredCodePageName(bool traditional);
