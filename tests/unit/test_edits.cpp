// SPDX-License-Identifier: GPL-3.0-or-later
// The edit operations on the demo data: each reverts exactly, writes only what it says, and one
// that changes no byte reports no change.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "DemoData.h"
#include "edits/PasteGenerals.h"
#include "edits/RecordParts.h"
#include "edits/SetFields.h"
#include "edits/WriteCityValues.h"
#include "savedata/Accessors.h"

namespace {

// The paste mask of the view: every word but sex, portrait, model and name id; the ability sets
// bit by bit.
SGeneralRec PasteMask()
{
    // Words 0 to 244 are all set: the range 126 to 171 takes -1, words 9 to 12 and 202 to 210 take
    // 0, and every other word takes 1. Words from 245 on keep whatever a default record holds.
    // Example: word 130 gives -1, word 205 gives 0 and word 0 gives 1.
    SGeneralRec mask;
    for (int word = 0; word <= 244; ++word) {
        const bool kept = (word >= 9 && word <= 12) || (word >= 202 && word <= 210);
        mask.SetWord(word, word >= 126 && word <= 171 ? -1 : (kept ? 0 : 1));
    }
    return mask;
}

// The view's copy: the general's values and his equipment kinds in the mask.
void CopyInto(const SSaveData& data, int32_t id, SGeneralRec& clipboard, SGeneralRec& mask)
{
    CopyGeneral(clipboard, data.generalTable.FindRecord(id));
    // GetEquipmentKinds fills four slots. Slot 0 goes to the mask's thingCount and slots 1 to 3 to
    // its first three things, so the source's kinds travel in the mask while the clipboard holds
    // his values. Zeroing the array keeps any slot left unfilled at 0.
    int32_t kinds[4] = {};
    GetEquipmentKinds(data.generalTable, id, kinds);
    mask.thingCount = kinds[0];
    std::copy(kinds + 1, kinds + 4, mask.things.begin());
}

std::array<int32_t, 4> EquipmentOf(const SSaveData& data, int32_t id)
{
    std::array<int32_t, 4> kinds{};
    // Returned as an array so that two generals' equipment compares with one EXPECT_EQ; slot 0 is
    // the count that GeneralCarrying checks.
    GetEquipmentKinds(data.generalTable, id, kinds.data());
    return kinds;
}

// The first general (after `after`) whose carried-item count matches.
int32_t GeneralCarrying(const SSaveData& data, int32_t count, int32_t after = 0)
{
    for (int i = 1; i <= data.generalTable.count; ++i) {
        const SGeneralRec& general = data.generalTable.records[static_cast<size_t>(i)];
        // Both the record's thingCount and slot 0 of his equipment must equal count. Skipping
        // `after` lets a second call find a different general. 0 comes back when none qualifies,
        // and the tests assert against that.
        if (general.id != after && general.thingCount == count && EquipmentOf(data, general.id)[0] == count)
            return general.id;
    }
    return 0;
}

}  // namespace

TEST(Edits, CityValuesReachEverySelectedCityAndOnlyTheChangedWords)
{
    SDemoFile demo("demo.sav");
    SSaveData& data = demo.data;
    std::vector<int32_t> ids;
    // The first ten cities by record position, so that one edit covers several records.
    for (int i = 1; i <= 10; ++i)
        ids.push_back(data.cityTable.records[static_cast<size_t>(i)].id);
    // Copies taken before the edit, the baseline each city is compared with afterwards.
    std::vector<SCityRec> before;
    for (const int32_t id : ids)
        before.push_back(data.cityTable.FindRecord(id));

    std::array<int32_t, 6> values = SWriteCityValues::ReadValues(data.cityTable.FindRecord(ids[0]));
    values[0] = 1;  // 人口, not marked: must not be written
    values[2] = 99999;
    // Only slot 2 is marked, so of the six values only 99999 is written and the 1 placed in slot 0
    // is dropped.
    SWriteCityValues edit(ids, values, {false, false, true, false, false, false}, CityEditText(ids.size()));
    EXPECT_EQ(edit.Text(), "修改 10 座城市");
    ExpectExactRevert(data, edit);
    EXPECT_TRUE(edit.Changed(data));

    // These checks read the data after ExpectExactRevert, so each city must show the edit's write.
    // That is its snapshot with word 136 set, where slot 2 lands, and every other byte and list
    // unchanged.
    for (size_t i = 0; i < ids.size(); ++i) {
        SCityRec expected = before[i];
        expected.SetWord(136, 99999);
        const SCityRec& city = data.cityTable.FindRecord(ids[i]);
        EXPECT_EQ(city.buffer, expected.buffer) << "city " << ids[i];
        EXPECT_EQ(city.lists, expected.lists);
    }
}

TEST(Edits, AnEditThatWritesTheValuesAlreadyThereChangesNothing)
{
    SDemoFile demo("demo.sav");
    const SCityRec& city = demo.data.cityTable.records[1];
    // The values are read from the city itself and all six are marked, so every word written
    // already holds its value.
    SWriteCityValues same({city.id}, SWriteCityValues::ReadValues(city), {true, true, true, true, true, true},
                          CityEditText(1));
    // The serialized file must match byte for byte before and after Apply, besides Changed
    // reporting false.
    const fixtures::Bytes before = fixtures::Serialize(demo.data);
    same.Apply(demo.data);
    EXPECT_FALSE(same.Changed(demo.data));
    EXPECT_EQ(fixtures::Serialize(demo.data), before);

    // An unknown id resolves to the blank record, which is never written.
    SWriteCityValues unknown({399}, {1, 2, 3, 4, 5, 6}, {true, true, true, true, true, true}, CityEditText(1));
    unknown.Apply(demo.data);
    EXPECT_FALSE(unknown.Changed(demo.data));
    // Record 0 is the blank record; word 134 still holding 0 shows that none of the given values
    // reached it.
    EXPECT_EQ(demo.data.cityTable.records[0].Word(134), 0);
}

TEST(Edits, GeneralPasteReplacesEquipmentKindsOrAddsItemsAndRevertsBoth)
{
    SDemoFile demo("demo.sav");
    SSaveData& data = demo.data;
    // source and full both carry three items and are different generals, and bare carries none.
    // One target therefore keeps its instances and the other needs new ones.
    const int32_t source = GeneralCarrying(data, 3);
    const int32_t full = GeneralCarrying(data, 3, source);
    const int32_t bare = GeneralCarrying(data, 0);
    ASSERT_NE(source, 0);
    ASSERT_NE(full, 0);
    ASSERT_NE(bare, 0);

    SGeneralRec clipboard;
    SGeneralRec mask = PasteMask();
    CopyInto(data, source, clipboard, mask);
    // Snapshots of the full target and of the item table's size, against which the pasted and
    // reverted states are measured.
    const SGeneralRec fullBefore = data.generalTable.FindRecord(full);
    const int32_t thingsBefore = data.thingTable.count;

    SPasteGenerals paste(mask, clipboard, {full, bare}, "粘贴武将");
    ExpectExactRevert(data, paste);

    // The full set keeps its instances and takes the source's kinds; the bare general gets three
    // new instances of those kinds.
    EXPECT_EQ(EquipmentOf(data, full), EquipmentOf(data, source));
    // The same instance ids as before, so only their kinds changed.
    EXPECT_EQ(data.generalTable.FindRecord(full).things, fullBefore.things);
    EXPECT_EQ(EquipmentOf(data, bare), EquipmentOf(data, source));
    // Example: thingsBefore + 3 counts the three new instances made for bare; full adds none.
    EXPECT_EQ(data.thingTable.count, thingsBefore + 3);
    // Names, portrait, model, place and status are the target's own.
    const SGeneralRec& target = data.generalTable.FindRecord(full);
    // Words 9 to 12 and 205 are 0 in the mask, and 245 and 246 lie past the words the mask sets,
    // so all of them stay the target's.
    for (int word : {9, 10, 11, 12, 205, 245, 246})
        EXPECT_EQ(target.Word(word), fullBefore.Word(word)) << "word " << word;
    // Word 0 is marked 1 in the mask, so it takes the clipboard's value.
    EXPECT_EQ(target.Word(0), clipboard.Word(0));

    paste.Revert(data);
    // Reverting drops the three instances and leaves bare carrying nothing again.
    EXPECT_EQ(data.thingTable.count, thingsBefore);
    EXPECT_EQ(data.generalTable.FindRecord(bare).thingCount, 0);
}

TEST(Edits, GeneralPasteInACustomGeneralFileCopiesValuesOnly)
{
    SDemoFile demo("generals.sav");
    SSaveData& data = demo.data;
    // A custom-general file, where the paste must leave equipment and texts alone.
    ASSERT_EQ(data.context.fileKind, FILE_KIND_GENERALS);
    SGeneralRec clipboard;
    SGeneralRec mask = PasteMask();
    CopyInto(data, 1, clipboard, mask);
    const auto texts = data.generalTable.FindRecord(2).texts;

    // The targets are 2, 3 and 40. The values are pasted while general 2's texts keep their bytes.
    SPasteGenerals paste(mask, clipboard, {2, 3, 40}, "粘贴武将");
    ExpectExactRevert(data, paste);
    EXPECT_TRUE(paste.Changed(data));
    EXPECT_EQ(data.generalTable.FindRecord(2).Word(0), clipboard.Word(0));
    EXPECT_EQ(data.generalTable.FindRecord(2).texts, texts);
}

TEST(Edits, SetFieldsWritesTheWordsOfEveryRecordOfItsKindAndRevertsExactly)
{
    struct SCase {
        BlockKind kind;
        std::vector<int32_t> ids;
    };
    SDemoFile demo("demo.sav");
    SSaveData& data = demo.data;
    // Word 0 and word 20 go to every record listed, whatever its kind.
    const std::vector<SWordValue> words = {{0, 12345}, {20, -7}};
    // Each kind's edit stays applied when the loop moves on, so the checks after the loop see the
    // writes of all five kinds at once.
    for (const SCase& c : std::vector<SCase>{{BlockKind::Nation, {1, 2}},
                                             {BlockKind::City, {3}},
                                             {BlockKind::General, {1, 600}},
                                             {BlockKind::Team, {5, 6}},
                                             {BlockKind::Field, {1}}}) {
        // The empty braces are the text list, so this edit writes words only.
        SSetFields edit(c.kind, c.ids, words, {}, SetFieldsText(c.kind, c.ids.size()));
        ExpectExactRevert(data, edit);
        EXPECT_TRUE(edit.Changed(data));
    }
    EXPECT_EQ(data.nationTable.FindRecord(2).Word(20), -7);
    EXPECT_EQ(data.cityTable.FindRecord(3).Word(0), 12345);
    EXPECT_EQ(data.generalTable.FindRecord(600).Word(20), -7);
    EXPECT_EQ(data.teamTable.FindRecord(6).Word(0), 12345);
    EXPECT_EQ(data.fieldTable.FindRecord(1).Word(20), -7);
    EXPECT_EQ(SetFieldsText(BlockKind::General, 2), "修改 2 名武将");
}

TEST(Edits, SetFieldsGivesEachRecordItsOwnValues)
{
    SDemoFile demo("generals.sav");
    SSaveData& data = demo.data;
    const int32_t strength3 = data.generalTable.FindRecord(3).Word(0);
    // Each entry gives an id, that record's own words and its own texts. General 5 gets words 0
    // and 1, and general 3 gets only text 2.
    SSetFields edit(BlockKind::General,
                    {{5, {{0, 90}, {1, 80}}, {}}, {3, {}, {{2, Utf8ToGbk("孔明")}}}, {999, {{0, 1}}, {}}}, "表格修改 3 项");
    ExpectExactRevert(data, edit);
    EXPECT_EQ(data.generalTable.FindRecord(5).Word(0), 90);
    EXPECT_EQ(data.generalTable.FindRecord(5).Word(1), 80);
    // General 3's entry holds no words, so his word 0 keeps the value read before the edit.
    EXPECT_EQ(data.generalTable.FindRecord(3).Word(0), strength3);
    EXPECT_EQ(data.generalTable.FindRecord(3).texts[2], Utf8ToGbk("孔明"));
    EXPECT_EQ(edit.Text(), "表格修改 3 项");
}

TEST(Edits, SetFieldsWritesTextsOfACustomGeneralFile)
{
    SDemoFile demo("generals.sav");
    const std::string name = Utf8ToGbk("诸葛亮");
    // Both texts go to both generals: text 2 becomes the name and text 0 is emptied.
    SSetFields edit(BlockKind::General, {2, 3}, {}, {{2, name}, {0, ""}}, SetFieldsText(BlockKind::General, 2));
    ExpectExactRevert(demo.data, edit);
    EXPECT_EQ(demo.data.generalTable.FindRecord(3).texts[2], name);
    EXPECT_EQ(demo.data.generalTable.FindRecord(3).texts[0], "");

    // Writing the name that general 3 already holds must report no change.
    SSetFields same(BlockKind::General, {3}, {}, {{2, name}}, "");
    same.Apply(demo.data);
    EXPECT_FALSE(same.Changed(demo.data));
}

// An edit keeps of each record it touched only what changed; put back into the record as the edit
// left it, that gives the record as it was, block, equipment and texts alike.
TEST(Edits, EachTouchedRecordComesBackAsItWasFromWhatTheEditKept)
{
    struct SCase {
        const char* file;
        // The edit is built from the loaded data, so the paste case can pick its generals from the
        // file.
        std::function<std::unique_ptr<SEditOperation>(const SSaveData&)> make;
    };
    const std::vector<SCase> cases = {
        {"demo.sav",
         [](const SSaveData&) {
             // Ids out of record order, one of them twice, one unknown.
             return std::make_unique<SSetFields>(BlockKind::General, std::vector<int32_t>{600, 3, 41, 3, 1999},
                                                 std::vector<SWordValue>{{0, 12345}, {248, -1}},
                                                 std::vector<STextValue>{}, "");
         }},
        {"demo.sav",
         [](const SSaveData& data) {
             SGeneralRec clipboard;
             SGeneralRec mask = PasteMask();
             // The source and the first target are found by carried-item count, as in the paste
             // test; 7 is a second target whatever it carries.
             CopyInto(data, GeneralCarrying(data, 3), clipboard, mask);
             return std::make_unique<SPasteGenerals>(mask, clipboard, std::vector<int32_t>{GeneralCarrying(data, 0), 7},
                                                     "");
         }},
        {"generals.sav",
         [](const SSaveData&) {
             return std::make_unique<SSetFields>(BlockKind::General, std::vector<int32_t>{4, 2},
                                                 std::vector<SWordValue>{{5, 77}},
                                                 std::vector<STextValue>{{2, Utf8ToGbk("诸葛亮")}, {0, ""}}, "");
         }},
    };
    for (const SCase& c : cases) {
        SDemoFile demo(c.file);
        SSaveData& data = demo.data;
        const std::unique_ptr<SEditOperation> edit = c.make(data);
        // Copies of every general record by index, record 0 included, taken before Apply; the kept
        // indexes are looked up in this vector.
        std::vector<SGeneralRec> before(data.generalTable.records.begin(), data.generalTable.records.end());

        edit->Apply(data);
        ASSERT_TRUE(edit->Changed(data)) << c.file;
        // KeptIndexes lists the record indexes whose state the edit kept. An edit that changed
        // something must have kept at least one.
        const std::vector<uint32_t>& kept = edit->Before().KeptIndexes<SGeneralRec>();
        ASSERT_FALSE(kept.empty());
        for (const uint32_t index : kept) {
            // RecordBefore rebuilds a record from the kept part and the record as the edit left
            // it. The block, OutsideOf and the texts must all match the snapshot.
            const SGeneralRec was = edit->Before().RecordBefore(data.generalTable, index);
            EXPECT_EQ(was.buffer, before[index].buffer) << c.file << " record " << index;
            EXPECT_EQ(OutsideOf(was), OutsideOf(before[index])) << c.file << " record " << index;
            EXPECT_EQ(was.texts, before[index].texts) << c.file << " record " << index;
        }
    }
}
