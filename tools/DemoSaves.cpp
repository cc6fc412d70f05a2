// SPDX-License-Identifier: GPL-3.0-or-later
// The demo saves and the custom-general file, built record by record in an SSaveData.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "DemoCatalog.h"
#include "DemoRandom.h"
#include "DemoWorld.h"
#include "savedata/CityLayout.h"
#include "savedata/FieldLayout.h"
#include "savedata/GeneralLayout.h"
#include "savedata/NationLayout.h"
#include "savedata/SaveData.h"
#include "savedata/SaveFormat.h"
#include "savedata/TeamLayout.h"
#include "tables/NameTables.h"

namespace {

// Length in bytes of the save head; the GBK title at offset 16, the file-kind byte at 512 and the
// nation count that BuildHead writes must all fall inside it.
constexpr int kHeadLength = 3600;
using saveformat::kCustomNameIdBase;
using saveformat::kGeneralsHeadLength;
using saveformat::kNationCountOffset;
// BuildItemPrefix writes this as the section count and then emits exactly this many records, so
// the header and the body always agree.
constexpr int kPrefixRecords = 8;

namespace gw = generalword;

// Owner kinds of item instances as the demo uses them.
constexpr int16_t kOwnerNation = 1;
// Stored in SThingRec::ownerKind; with kOwnerGeneral the ownerId is a general id, and with
// kOwnerNation it is a nation id.
constexpr int16_t kOwnerGeneral = 2;

// Records 1 to count of a freshly reset table come into use, each with its index as id.
template <class Table>
void NumberRecords(Table& table, int count)
{
    // ResetTable must already have sized records and indexMap past index count. Record 0 is left
    // untouched, so ids and indexes are 1-based: for example, count 3 gives records 1, 2 and 3
    // with id i and indexMap[i] = i.
    table.count = count;
    for (int i = 1; i <= count; ++i) {
        table.records[static_cast<size_t>(i)].id = i;
        table.indexMap[static_cast<size_t>(i)] = static_cast<uint16_t>(i);
    }
}

// Only ever turns a bit on, so drawing the same bit twice is harmless; a general can therefore end
// up with fewer distinct abilities than the loop ran.
void SetBit(SGeneralRec& general, int firstWord, int bit) { SetAbilityBit(general, firstWord, bit, true); }

void SetFloatWord(SItem& record, int word, float value)
{
    // The float's raw bit pattern goes into an integer word, and memcpy copies it without a
    // type-punning pointer cast.
    int32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    record.SetWord(word, bits);
}

// Bytes that look like game state: small little-endian words, which never spell "Mark".
std::vector<uint8_t> StateBytes(size_t length, SDemoRandom& random)
{
    // Each whole 4-byte word has a 40% chance of holding 1 to 999 and otherwise stays zero. The i
    // + 4 <= length test keeps writes in bounds and leaves any trailing partial word zero.
    std::vector<uint8_t> bytes(length, 0);
    for (size_t i = 0; i + 4 <= length; i += 4)
        if (random.Chance(40))
            WriteInt32LE(bytes.data() + i, random.Range(1, 999));
    return bytes;
}

void AppendBytes(std::vector<uint8_t>& out, const void* bytes, size_t length)
{
    const auto* p = static_cast<const uint8_t*>(bytes);
    out.insert(out.end(), p, p + length);
}

void AppendInt(std::vector<uint8_t>& out, int32_t value)
{
    // Always four little-endian bytes whatever the host byte order, which keeps the output
    // identical across platforms.
    uint8_t bytes[4];
    WriteInt32LE(bytes, value);
    AppendBytes(out, bytes, 4);
}

// A record header in the writer's form: low 16 bits of the id sign-extended, "Mark", 0, id.
void AppendRecordHeader(std::vector<uint8_t>& out, int32_t id)
{
    // The sign extension matters above 32767: id 40000 has low half 0x9C40, which is written as
    // -25536, while the last word still holds 40000. Each header is 13 bytes: 4 + 4 + 1 + 4.
    AppendInt(out, static_cast<int16_t>(id & 0xFFFF));
    AppendInt(out, static_cast<int32_t>(kMarkTag));
    out.push_back(0);
    AppendInt(out, id);
}

void AppendSectionHeader(std::vector<uint8_t>& out, int32_t count)
{
    // Same 13-byte shape as a record header, but the tag comes first. It is followed by a zero
    // word, a zero byte and the number of records that follow.
    AppendInt(out, static_cast<int32_t>(kMarkTag));
    AppendInt(out, 0);
    out.push_back(0);
    AppendInt(out, count);
}

// Strength, intelligence and the rest, by the kind of officer he is.
void FillGeneral(SGeneralRec& general, SDemoRandom& random, bool female)
{
    const int type = random.Range(0, 9);  // 0-2 warrior, 3-5 strategist, 6-7 all-rounder, 8-9 plain
    int strength = 0;
    int intelligence = 0;
    // The ranges overlap, so the type only biases the pair; for example, type 4 gives strength
    // 30-65 and intelligence 78-100.
    if (type <= 2) {
        strength = random.Range(78, 100);
        intelligence = random.Range(30, 70);
    } else if (type <= 5) {
        strength = random.Range(30, 65);
        intelligence = random.Range(78, 100);
    } else if (type <= 7) {
        strength = random.Range(70, 92);
        intelligence = random.Range(70, 92);
    } else {
        strength = random.Range(30, 75);
        intelligence = random.Range(30, 75);
    }
    // Maximum HP grows with strength: strength 90 gives 260 to 320. Current HP is then lowered by
    // up to a fifth, for example 300 minus 0 to 60.
    const int hp = 80 + 2 * strength + random.Range(0, 60);
    // The same scheme applies to SP: intelligence 80 gives a maximum of 200 to 240.
    const int sp = 40 + 2 * intelligence + random.Range(0, 40);
    general.SetWord(gw::kStrength, strength);
    general.SetWord(gw::kIntelligence, intelligence);
    general.SetWord(gw::kHp, hp - random.Range(0, hp / 5));
    general.SetWord(gw::kMaxHp, hp);
    general.SetWord(gw::kSp, sp - random.Range(0, sp / 5));
    general.SetWord(gw::kMaxSp, sp);
    general.SetWord(gw::kRighteousness, random.Range(1, 100));
    general.SetWord(gw::kAffinity, random.Range(0, 149));
    general.SetWord(gw::kMorale, random.Range(60, 100));
    // About one general in twenty is flagged as an event general. The flag is drawn once because
    // it also picks the model pool at the end.
    const bool event = random.Chance(5);
    general.SetWord(gw::kIsEvent, event ? 1 : 0);
    // Female maps to 0 and male to 1.
    general.SetWord(gw::kSex, female ? 0 : 1);
    general.SetWord(gw::kRace, random.Chance(92) ? 0 : random.Range(1, 4));
    general.SetWord(gw::kLoyalty, random.Range(45, 100));
    // Merit is a whole number or ends in .5 (for example 1234.5), and is stored as a float bit
    // pattern.
    SetFloatWord(general, gw::kMerit,
                 static_cast<float>(random.Range(0, 40000)) + 0.5f * static_cast<float>(random.Range(0, 1)));
    general.SetWord(gw::kExperience, random.Range(0, LevelThreshold(60)));

    // The main soldier type is also the first learned type, so it always gets experience and its
    // ability bit.
    const int soldier = random.Range(1, kDemoSoldierTypes);
    general.SetWord(gw::kSoldierType, soldier);
    general.SetWord(gw::kSoldierCount, 100 * random.Range(3, 60));
    std::vector<int> learned{soldier};
    // One to four extra types may repeat the main type or each other; a repeat just overwrites the
    // same experience word and bit.
    for (int i = random.Range(1, 4); i > 0; --i)
        learned.push_back(random.Range(1, kDemoSoldierTypes));
    for (int t : learned) {
        general.SetWord(gw::SoldierExperience(t), random.Range(100, 9999));
        SetBit(general, abilitybits::kSoldierTypes, t);
    }
    for (int i = random.Range(1, 3); i > 0; --i)
        SetBit(general, abilitybits::kFormations, random.Range(1, kDemoFormations));
    for (int i = random.Range(0, 4); i > 0; --i)
        SetBit(general, abilitybits::kBFMagic, random.Range(1, kDemoBFMagics));
    // Strategy magic is given only at intelligence 70 or above.
    if (intelligence >= 70)
        for (int i = random.Range(1, 5); i > 0; --i)
            SetBit(general, abilitybits::kSFMagic, random.Range(1, kDemoSFMagics));
    for (int i = random.Range(0, 2); i > 0; --i)
        SetBit(general, abilitybits::kGenSkills, random.Range(1, kDemoGenSkills));
    for (int i = random.Range(0, 2); i > 0; --i)
        SetBit(general, abilitybits::kArmySkills, random.Range(1, kDemoArmySkills));
    // Only strong all-round generals get an army-group skill, for example strength 85 with
    // intelligence 75.
    if (strength + intelligence >= 160)
        SetBit(general, abilitybits::kArmyGroupSkills, random.Range(1, kDemoArmyGroupSkills));

    // Writes every word index from kSword through kBow, so those weapon words must be contiguous
    // in the general layout.
    for (int word = gw::kSword; word <= gw::kBow; ++word)
        general.SetWord(word, random.Chance(35) ? random.Range(40, 100) : random.Range(0, 30));
    if (random.Chance(12))
        general.SetWord(gw::kSuperAttack, random.Range(1, kDemoSuperAtks));
    if (random.Chance(30))
        general.SetWord(gw::kTitle, random.Range(1, kDemoTitles));
    const int battles = random.Range(0, 120);
    const int won = random.Range(0, battles);
    // Wins plus losses always equals the drawn battle count.
    general.SetWord(gw::kWins, won);
    general.SetWord(gw::kLosses, battles - won);
    general.SetWord(gw::kPortrait, random.Range(1, 800));
    general.SetWord(gw::kModel, event ? random.Range(1, kDemoEventModels) : random.Range(1, kDemoModels));
    // The initial values are the maxima, not the lowered current HP and SP.
    general.SetWord(gw::kInitialHp, hp);
    general.SetWord(gw::kInitialSp, sp);
}

// Sorts the kind ids by category once per build, skipping index 0 because ids start at 1.
// Categories 1, 2 and 3 fill weapons, mounts and tools, and every id of any category also goes
// into all; Pick needs each pool to be non-empty.
struct SKindsByCategory {
    std::vector<int> weapons, mounts, tools, all;
    SKindsByCategory()
    {
        const std::vector<SThingKind>& kinds = ThingKinds();
        for (int id = 1; id < static_cast<int>(kinds.size()); ++id) {
            all.push_back(id);
            switch (kinds[static_cast<size_t>(id)].category) {
            case 1: weapons.push_back(id); break;
            case 2: mounts.push_back(id); break;
            case 3: tools.push_back(id); break;
            default: break;
            }
        }
    }
};

void BuildHead(SSaveData& data, int32_t nations, SDemoRandom& random)
{
    data.head = StateBytes(kHeadLength, random);
    const std::string title = Utf8ToGbk("建安十三年七月 赤壁");
    // The GBK title bytes overwrite the random state starting at offset 16.
    std::copy(title.begin(), title.end(), data.head.begin() + 16);
    data.head[512] = 0;  // a save, not a custom-general file
    // The reader finds the nation section by this count; nothing after it spells "Mark".
    WriteInt32LE(data.head.data() + kNationCountOffset, nations);
}

void BuildItemPrefix(SSaveData& data, SDemoRandom& random)
{
    std::vector<uint8_t>& prefix = data.thingTable.thingPrefix;
    // Cleared first so that a reused SSaveData does not accumulate old prefix bytes.
    prefix.clear();
    AppendSectionHeader(prefix, kPrefixRecords);
    for (int k = 1; k <= kPrefixRecords; ++k) {
        AppendRecordHeader(prefix, k);
        // Each record is a header plus one value from 0 to 5000.
        AppendInt(prefix, random.Range(0, 5000));
    }
}

// Game state, then the block naming the player-made generals, then more state.
void BuildTail(SSaveData& data, const std::vector<SPersonName>& customNames, SDemoRandom& random)
{
    std::vector<uint8_t>& tail = data.tail;
    // Assignment replaces any earlier tail.
    tail = StateBytes(256, random);
    AppendSectionHeader(tail, static_cast<int32_t>(customNames.size()));
    for (size_t k = 0; k < customNames.size(); ++k) {
        AppendRecordHeader(tail, static_cast<int32_t>(k) + 1);
        // Name id base + k matches the kNameId that BuildSave gives custom general k (the first
        // custom general gets base + 0), linking each general to its name here.
        AppendInt(tail, kCustomNameIdBase + static_cast<int32_t>(k));
        const std::string name = Utf8ToGbk(customNames[k].Full());
        // The length is in GBK bytes, not characters; a two-character name is 4 bytes.
        AppendInt(tail, static_cast<int32_t>(name.size()));
        AppendBytes(tail, name.data(), name.size());
    }
    const std::vector<uint8_t> rest = StateBytes(512, random);
    tail.insert(tail.end(), rest.begin(), rest.end());
}

}  // namespace

void BuildSave(SSaveData& data, const SWorldSize& size, uint64_t seed)
{
    // A single generator drives every draw in a fixed order, so the same seed and size give the
    // same bytes; reordering or adding any draw changes everything after it.
    SDemoRandom random(seed);
    const std::vector<SPersonName>& names = DemoPersonNames();
    const SKindsByCategory kinds;
    data.context.fileKind = FILE_KIND_SAVE;

    // Nations, and every city owned by one (a few are free).
    auto& nations = data.nationTable;
    nations.ResetTable(size.nations);
    NumberRecords(nations, size.nations);
    for (int i = 1; i <= size.nations; ++i) {
        SNationRec& nation = nations.records[static_cast<size_t>(i)];
        nation.SetWord(nationword::kColour, random.Range(1, 16));
        nation.SetWord(nationword::kFame, random.Range(100, 5000));
    }

    auto& cities = data.cityTable;
    cities.ResetTable(size.cities);
    NumberRecords(cities, size.cities);
    for (int i = 1; i <= size.cities; ++i) {
        SCityRec& city = cities.records[static_cast<size_t>(i)];
        // Cities 1 to nations go to nations of the same number, so each nation owns a city when
        // cities ≥ nations. Later cities get a random owner 88% of the time and 0 (free)
        // otherwise.
        const int owner = i <= size.nations ? i : (random.Chance(88) ? random.Range(1, size.nations) : 0);
        city.SetWord(cityword::kNation, owner);
        if (owner)
            nations.FindRecord(owner).cities.push_back(i);
        city.SetWord(cityword::kPopulation, 1000 * random.Range(30, 900));
        city.SetWord(cityword::kSupport, random.Range(30, 100));
        city.SetWord(cityword::kMoney, 100 * random.Range(10, 800));
        city.SetWord(cityword::kDefence, random.Range(100, 999));
        city.SetWord(cityword::kDevelopment, random.Range(100, 999));
        city.SetWord(cityword::kUnshown, random.Range(0, 50));
        city.SetWord(cityword::kReserve, 100 * random.Range(0, 300));
        city.SetWord(cityword::kTerrain, random.Range(0, 3));
    }

    auto& corps = data.fieldTable;
    corps.ResetTable(size.corps);
    NumberRecords(corps, size.corps);
    for (int i = 1; i <= size.corps; ++i) {
        // Owners are random, so a nation may have several corps or none.
        const int owner = random.Range(1, size.nations);
        corps.records[static_cast<size_t>(i)].SetWord(fieldword::kNation, owner);
        corps.records[static_cast<size_t>(i)].SetWord(fieldword::kTargetCity, random.Range(1, size.cities));
        nations.FindRecord(owner).fields.push_back(i);
    }

    auto& generals = data.generalTable;
    generals.ResetTable();
    NumberRecords(generals, size.generals);
    // With the demo world, 600 - 10 + 1 = 591, so generals 591 to 600 are the custom ones.
    const int firstCustom = size.generals - size.customGenerals + 1;
    for (int i = 1; i <= size.generals; ++i) {
        SGeneralRec& general = generals.records[static_cast<size_t>(i)];
        const bool custom = i >= firstCustom;
        // The && keeps names from being indexed for custom generals, which are all written as
        // male.
        FillGeneral(general, random, !custom && names[static_cast<size_t>(i - 1)].female);
        general.SetWord(gw::kNameId, custom ? kCustomNameIdBase + (i - firstCustom) : i);
    }

    // Teams: every corps gets one to four, the cities the rest (each city one first); the order
    // of ids is shuffled so that cities and corps mix.
    std::vector<std::pair<int, int>> places;  // (place id, kind: 1 city, 0 corps)
    // The teams/3 cap is checked only before each corps, so a corps can overshoot it by up to
    // three places (for example, 99 becomes 103).
    for (int k = 1; k <= size.corps && static_cast<int>(places.size()) < size.teams / 3; ++k)
        for (int n = random.Range(1, 4); n > 0; --n)
            places.emplace_back(k, 0);
    // Each city gets one place in id order; after the last city, places go to random cities until
    // there is one per team.
    for (int c = 1; static_cast<int>(places.size()) < size.teams; ++c)
        places.emplace_back(c <= size.cities ? c : random.Range(1, size.cities), 1);
    // Fisher-Yates shuffle: each position from the end swaps with a drawn index from 0 to i.
    for (size_t i = places.size() - 1; i > 0; --i)
        std::swap(places[i], places[static_cast<size_t>(random.Next() % (i + 1))]);

    auto& teams = data.teamTable;
    teams.ResetTable(size.teams);
    NumberRecords(teams, size.teams);
    for (int i = 1; i <= size.teams; ++i) {
        STeamRec& team = teams.records[static_cast<size_t>(i)];
        const auto [place, kind] = places[static_cast<size_t>(i - 1)];
        team.SetWord(teamword::kPlace, place);
        team.SetWord(teamword::kPlaceKind, kind);
        team.SetWord(teamword::kMarchMorale, random.Range(0, 30));
        // lists[0] holds team ids for cities and corps alike.
        if (kind == 1)
            cities.FindRecord(place).lists[0].push_back(i);
        else
            corps.FindRecord(place).lists[0].push_back(i);
    }

    // Members: about one general in eight is out of service; the others fill one slot in every
    // team, then random free slots.
    std::vector<int> serving, idle;
    // About 12% of generals are drawn as idle.
    for (int g = 1; g <= size.generals; ++g)
        (random.Chance(12) ? idle : serving).push_back(g);
    // Appends the general at memberCount, bumps the count and marks the general as a member of
    // that team.
    auto join = [&](STeamRec& team, int g) {
        team.members[static_cast<size_t>(team.memberCount++)] = g;
        SetGeneralPlace(generals.FindRecord(g), team.id, generalstatus::kTeamMember);
    };
    size_t next = 0;
    // The first pass gives teams one member each, in id order, until the serving generals run out.
    for (int i = 1; i <= size.teams && next < serving.size(); ++i)
        join(teams.records[static_cast<size_t>(i)], serving[next++]);
    // The number of teams that got a first member; in the demo world about 528 serving generals
    // against 300 teams gives 300.
    const int filledTeams = std::min(size.teams, static_cast<int>(serving.size()));
    // Only teams that already have a member are chosen. The capacity bound guarantees termination,
    // because while next is below it some chosen team still has room, and full teams are simply
    // redrawn.
    while (next < serving.size() && next < static_cast<size_t>(filledTeams) * STeamRec::kMaxMembers) {
        STeamRec& team = teams.records[static_cast<size_t>(random.Range(1, filledTeams))];
        if (team.memberCount < STeamRec::kMaxMembers)
            join(team, serving[next++]);
    }
    for (int g : idle) {
        SGeneralRec& general = generals.FindRecord(g);
        const bool captive = random.Chance(40);
        // Of the captives, 25% are held by a corps (about 10% of idle generals); all other idle
        // generals stay in a city.
        if (captive && random.Chance(25)) {
            const int k = random.Range(1, size.corps);
            corps.FindRecord(k).lists[1].push_back(g);
            general.SetWord(gw::kPlace, k);
        } else {
            const int c = random.Range(1, size.cities);
            // In a city, lists[1] holds captives and lists[2] holds free generals.
            cities.FindRecord(c).lists[captive ? 1 : 2].push_back(g);
            general.SetWord(gw::kPlace, c);
        }
        general.SetWord(gw::kStatus, captive ? generalstatus::kCaptive : generalstatus::kFree);
    }

    // A nation's ruler leads the first team of its first city (or corps) that has members.
    for (int n = 1; n <= size.nations; ++n) {
        SNationRec& nation = nations.records[static_cast<size_t>(n)];
        int ruler = 0;
        // The !ruler test keeps the first member found. Corps are searched only when no city team
        // had members, and the ruler stays 0 if neither has any.
        for (int c : nation.cities)
            for (int t : cities.FindRecord(c).lists[0])
                if (!ruler && teams.FindRecord(t).memberCount > 0)
                    ruler = teams.FindRecord(t).members[0];
        for (int k : nation.fields)
            for (int t : corps.FindRecord(k).lists[0])
                if (!ruler && teams.FindRecord(t).memberCount > 0)
                    ruler = teams.FindRecord(t).members[0];
        SetNationRuler(nation, ruler);
        if (ruler)
            generals.FindRecord(ruler).SetWord(gw::kLoyalty, 100);
    }

    // Items: serving generals carry up to one weapon, mount and tool; the treasuries hold the rest.
    auto& things = data.thingTable;
    // Sized to full capacity, then count is reset to 0 so that addThing grows the table from index
    // 1.
    things.ResetTable(SThingTable::kCapacity);
    things.count = 0;
    // Takes the next 1-based index and sets id equal to it, so indexMap stays the identity.
    auto addThing = [&](int16_t ownerKind, int32_t owner, int kind) {
        const int index = ++things.count;
        SThingRec& thing = things.records[static_cast<size_t>(index)];
        thing.id = index;
        thing.ownerKind = ownerKind;
        thing.ownerId = owner;
        thing.kind = static_cast<int16_t>(kind);
        things.indexMap[static_cast<size_t>(index)] = static_cast<uint16_t>(index);
        return index;
    };
    // 45% of all items may be carried; the multiplication comes first, so 2000 items give 900.
    const int carriedBudget = size.items * 45 / 100;
    for (int g : serving) {
        SGeneralRec& general = generals.FindRecord(g);
        // Chances of 70, 40 and 30 percent mean each general carries at most one weapon, one mount
        // and one tool.
        const std::pair<int, const std::vector<int>*> slots[3] = {{70, &kinds.weapons}, {40, &kinds.mounts}, {30, &kinds.tools}};
        for (const auto& [chance, pool] : slots)
            if (things.count < carriedBudget && random.Chance(chance))
                general.things[static_cast<size_t>(general.thingCount++)] = addThing(kOwnerGeneral, g, random.Pick(*pool));
    }
    // The rest of the items go to random nations' treasuries and may be of any kind.
    while (things.count < size.items) {
        const int n = random.Range(1, size.nations);
        nations.records[static_cast<size_t>(n)].things.push_back(addThing(kOwnerNation, n, random.Pick(kinds.all)));
    }
    things.maxThingId = static_cast<uint32_t>(things.count);

    // Uses its own generator seeded from a value derived from seed, so these names take no draws
    // from random.
    std::vector<SPersonName> customNames = MakePersonNames(size.customGenerals, seed ^ 0xC0FFEEull);
    // The head, prefix and tail are built after all the table draws, so they consume the stream
    // last.
    BuildHead(data, size.nations, random);
    BuildItemPrefix(data, random);
    BuildTail(data, customNames, random);
}

void BuildCustomGeneralFile(SSaveData& data, int count, uint64_t seed)
{
    SDemoRandom random(seed);
    data.context.fileKind = FILE_KIND_GENERALS;
    // The head starts all zero here, not random state.
    data.head.assign(kGeneralsHeadLength, 0);
    const std::string title = Utf8ToGbk("自创武将");
    std::copy(title.begin(), title.end(), data.head.begin() + 16);
    // 1 marks a custom-general file; a save has 0 here.
    data.head[512] = 1;
    // The general count is written at offset 516.
    WriteInt32LE(data.head.data() + 516, count);

    const std::vector<SPersonName> names = MakePersonNames(count, seed ^ 0xBEEFull);
    auto& generals = data.generalTable;
    generals.ResetTable();
    NumberRecords(generals, count);
    for (int i = 1; i <= count; ++i) {
        SGeneralRec& general = generals.records[static_cast<size_t>(i)];
        const SPersonName& name = names[static_cast<size_t>(i - 1)];
        FillGeneral(general, random, name.female);
        // Draws the courtesy-name seed from the same stream right after FillGeneral, so the
        // per-general order of draws is fixed.
        general.texts[generaltext::kStyleName] = Utf8ToGbk(MakeCourtesyName(random.Next()));
        // The banner text is the surname alone.
        general.texts[generaltext::kBanner] = Utf8ToGbk(name.surname);
        general.texts[generaltext::kFullName] = Utf8ToGbk(name.Full());
    }
}
