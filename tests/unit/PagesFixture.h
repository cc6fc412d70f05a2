// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small save built in code for the page tests: records added by id, names filled by hand.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "pages/PageLogic.h"
#include "savedata/SaveData.h"
#include "tables/NameTables.h"

struct SPagesFixture {
    SNameTables names;
    SSaveData data;

    explicit SPagesFixture(int32_t fileKind = FILE_KIND_SAVE)
    {
        data.context.nameTables = &names;
        data.context.fileKind = fileKind;
    }

    // Appends a record with this id to the table and maps the id to it.
    template <class Rec>
    static Rec& Add(SRecordTable<Rec>& table, int32_t id)
    {
        table.records.emplace_back();
        const auto index = table.records.size() - 1;
        table.records[index].id = id;
        table.indexMap[static_cast<uint32_t>(id) & 0xFFFFu] = static_cast<uint16_t>(index);
        table.count = table.capacity = static_cast<int32_t>(index);
        return table.records[index];
    }

    SNationRec& AddNation(int32_t id, int32_t ruler)
    {
        SNationRec& nation = Add(data.nationTable, id);
        nation.SetWord(4, ruler);
        return nation;
    }

    SCityRec& AddCity(int32_t id, int32_t nation, const char* nameUtf8 = nullptr)
    {
        SCityRec& city = Add(data.cityTable, id);
        city.SetWord(0, nation);
        if (nameUtf8)
            names.cityTxt[static_cast<size_t>(id)] = Utf8ToGbk(nameUtf8);
        return city;
    }

    // A general of a save file whose name id is nameId (its GeneralName.txt entry when given).
    SGeneralRec& AddGeneral(int32_t id, int32_t nameId, const char* nameUtf8 = nullptr)
    {
        SGeneralRec& general = Add(data.generalTable, id);
        general.SetWord(205, nameId);
        if (nameUtf8)
            names.generalNameTxt[static_cast<size_t>(nameId)] = Utf8ToGbk(nameUtf8);
        return general;
    }

    // A team in a city (placeKind 1) or army corps (placeKind 0); its members join it.
    STeamRec& AddTeam(int32_t id, int32_t placeId, int32_t placeKind, std::initializer_list<int32_t> members)
    {
        STeamRec& team = Add(data.teamTable, id);
        team.SetWord(0, placeId);
        team.SetWord(1, placeKind);
        for (int32_t g : members) {
            team.members[static_cast<size_t>(team.memberCount++)] = g;
            SGeneralRec& general = data.generalTable.FindRecord(g);
            general.SetWord(245, id);
            general.SetWord(246, 4);
        }
        return team;
    }

    SFieldRec& AddField(int32_t id, int32_t nation)
    {
        SFieldRec& corps = Add(data.fieldTable, id);
        corps.SetWord(0, nation);
        return corps;
    }

    // An item instance of this kind in the nation's treasury.
    void AddTreasuryThing(SNationRec& nation, int32_t thingId, int16_t kind)
    {
        SThingRec& thing = Add(data.thingTable, thingId);
        thing.kind = kind;
        thing.ownerKind = 1;
        thing.ownerId = nation.id;
        nation.things.push_back(thingId);
    }
};

// A small save: nation 1 (ruler 曹操) holds cities 5 and 7 and army corps 3; nation 2 has no
// ruler and holds city 9. Teams: 100 in city 5 (曹操, 夏侯惇), 101 in corps 3 (张辽), 102 in
// city 7 (general 13, whose name id 5000 has no name, and 许褚).
inline void FillSmallSave(SPagesFixture& f)
{
    f.AddGeneral(10, 10, "曹操");
    f.AddGeneral(11, 11, "夏侯惇");
    f.AddGeneral(12, 12, "张辽");
    f.AddGeneral(13, 5000);
    f.AddGeneral(14, 14, "许褚");

    f.AddCity(5, 1, "洛阳");
    f.AddCity(7, 1, "许昌");
    f.AddCity(9, 2);
    f.AddField(3, 1);

    f.AddTeam(100, 5, 1, {10, 11});
    f.AddTeam(101, 3, 0, {12});
    f.AddTeam(102, 7, 1, {13, 14});
    f.data.cityTable.FindRecord(5).lists[0] = {100};
    f.data.cityTable.FindRecord(7).lists[0] = {102};
    f.data.fieldTable.FindRecord(3).lists[0] = {101};

    SNationRec& wei = f.AddNation(1, 10);
    wei.cities = {5, 7};
    wei.fields = {3};
    SNationRec& other = f.AddNation(2, 0);
    other.cities = {9};
}

// Every cell of the page, converted to UTF-8, row by row.
inline std::vector<std::vector<std::string>> CellTable(SPageLogic& page)
{
    std::vector<std::vector<std::string>> table;
    for (int r = 0; r < page.RowCount(); ++r) {
        std::vector<std::string>& row = table.emplace_back();
        for (int c = 0; c < page.ColumnCount(); ++c)
            row.push_back(GbkToUtf8(page.CellText(r, c)));
    }
    return table;
}

// Column c of every row, converted to UTF-8.
inline std::vector<std::string> ColumnTexts(SPageLogic& page, int column)
{
    std::vector<std::string> texts;
    for (int r = 0; r < page.RowCount(); ++r)
        texts.push_back(GbkToUtf8(page.CellText(r, column)));
    return texts;
}

// Titles of the page's columns (UTF-8) and their widths.
inline std::vector<std::string> ColumnTitles(const SPageLogic& page)
{
    std::vector<std::string> titles;
    for (const SColumn& column : page.Columns())
        titles.push_back(column.title);
    return titles;
}

inline std::vector<int> ColumnWidths(const SPageLogic& page)
{
    std::vector<int> widths;
    for (const SColumn& column : page.Columns())
        widths.push_back(column.width);
    return widths;
}
