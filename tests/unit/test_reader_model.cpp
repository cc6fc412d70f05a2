// SPDX-License-Identifier: GPL-3.0-or-later
// The save model the reader fills: lookups by id and the limits of creating item instances.

#include <gtest/gtest.h>

#include "SaveFixtures.h"
#include "savedata/SaveData.h"
#include "savedata/SaveReader.h"

using namespace fixtures;

namespace {

TEST(SaveModel, FreshDataIsEmptyAndLooksUpTheBlankRecord)
{
    SSaveData data;
    for (int32_t count : {data.nationTable.count, data.cityTable.count, data.generalTable.count,
                          data.teamTable.count, data.fieldTable.count, data.thingTable.count})
        EXPECT_EQ(count, 0);
    EXPECT_EQ(data.context.fileKind, FILE_KIND_SAVE);
    const SCityRec& city = data.cityTable.FindRecord(5);
    EXPECT_EQ(&city, &data.cityTable.records[0]);
    EXPECT_TRUE(std::all_of(city.buffer.begin(), city.buffer.end(), [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(city.lists[0].empty());
}

// BuildSmallSave adds a team with id 70000, and lookups go by the id's low 16 bits: 70000 - 65536
// = 4464, so both ids reach the same record.
TEST(SaveModel, TeamIdsAreLookedUpByTheirLow16Bits)
{
    SSaveData data;
    BuildSmallSave(data);
    EXPECT_EQ(data.teamTable.FindRecord(70000).id, 70000);
    EXPECT_EQ(&data.teamTable.FindRecord(4464), &data.teamTable.FindRecord(70000));
}

// Records are made in chunks as they are first written to; what was never written reads as the
// blank default, and what was written stays where it is, in the block reserved for the records
// expected in use (here 20) or past it.
TEST(SaveModel, RecordsUpToTheCapacityAreDefaultsUntilWritten)
{
    SGeneralTable table;
    // Reserving 20 still yields 2001 slots. Slot 0 is the blank record and slots 1 to 2000 cover
    // the full capacity, so every index up to 2000 is usable whatever count was reserved.
    table.ResetTable(20);
    ASSERT_EQ(table.records.size(), 2001u);
    // Slot 2000 is read through a const reference before any write, and it reads as the blank
    // default: id 0 and word 0.
    const SGeneralTable& constTable = table;
    EXPECT_EQ(constTable.records[2000].id, 0);
    EXPECT_EQ(constTable.records[2000].Word(248), 0);

    SGeneralRec& first = table.records[1];
    first.SetWord(0, 77);
    SGeneralRec& last = table.records[2000];  // the slot an added general takes in a full table
    last.id = 2000;
    last.SetWord(248, -5);
    // Writing every slot in between makes the table create all remaining chunks. The references
    // already taken to slots 1 and 2000 must still point at the same records afterwards.
    for (size_t i = 2; i < 2000; ++i)
        table.records[i].id = static_cast<int32_t>(i);
    EXPECT_EQ(&table.records[1], &first);
    EXPECT_EQ(&constTable.records[2000], &last);
    EXPECT_EQ(constTable.records[2000].Word(248), -5);
    EXPECT_EQ(first.Word(0), 77);
    // A record's data pointer views its own buffer, which is why a copied record cannot share it.
    EXPECT_EQ(last.data, last.buffer.data());

    SGeneralTable copy = table;  // copies are deep: each record views its own block
    copy.records[2000].SetWord(248, 9);
    EXPECT_EQ(last.Word(248), -5);
    // The copied record holds equal bytes, but its data pointer is its own and not the source's.
    EXPECT_TRUE(copy.records[1].buffer == first.buffer);
    EXPECT_NE(copy.records[1].data, first.data);

    SGeneralTable whole;  // every record reserved at once: copied over in place
    whole.ResetTable();
    const SGeneralRec* wholeLast = &whole.records[2000];
    // Assigning into a table whose records all exist overwrites them in place: slot 2000 keeps its
    // address and takes the copied values.
    whole = table;
    EXPECT_EQ(&whole.records[2000], wholeLast);
    EXPECT_EQ(whole.records[2000].Word(248), -5);
    EXPECT_EQ(whole.records[1999].id, 1999);
}

TEST(SaveModel, TableGrowsPastItsFirstChunk)
{
    SRecordTable<STeamRec> table(SSaveData::kTeamMapLength);
    // Appending 3 × kChunkRecords + 1 records crosses three chunk boundaries. No record moves as
    // later chunks are added, and size counts slot 0 as well, hence records + 1.
    const size_t records = 3 * SRecordArray<STeamRec>::kChunkRecords + 1;
    std::vector<STeamRec*> addresses;
    for (size_t i = 1; i <= records; ++i) {
        STeamRec& rec = table.records.emplace_back();
        rec.id = static_cast<int32_t>(i);
        rec.SetWord(20, static_cast<int32_t>(i));
        addresses.push_back(&rec);
    }
    ASSERT_EQ(table.records.size(), records + 1);
    for (size_t i = 1; i <= records; ++i) {
        EXPECT_EQ(&table.records[i], addresses[i - 1]);
        EXPECT_EQ(table.records[i].Word(20), static_cast<int32_t>(i));
    }
}

// The largest counts the model holds: 2000 generals and 64000 item instances, every one of them
// written and read back.
TEST(SaveModel, FullGeneralAndItemTablesRoundTrip)
{
    SSaveData data;
    BuildSmallSave(data);
    // Generals get ids 0 to 1999 (id - 1), so the 2000th general, in slot 2000, is found as id
    // 1999. Things get ids 1 to 64000 with kind id % 1000, so 64000 gives 0 and 63999 gives 999.
    data.generalTable.ResetTable();
    data.generalTable.count = 0;
    for (int32_t id = 1; id <= SGeneralTable::kCapacity; ++id)
        FillBlock(AddRecord(data.generalTable, id - 1), static_cast<uint32_t>(id));
    data.thingTable.ResetTable(SThingTable::kCapacity);
    data.thingTable.count = 0;
    for (int32_t id = 1; id <= SThingTable::kCapacity; ++id)
        AddRecord(data.thingTable, id).kind = static_cast<int16_t>(id % 1000);
    data.thingTable.maxThingId = SThingTable::kCapacity;
    const Bytes image = Serialize(data);

    SSaveData back;
    ASSERT_TRUE(ReadSaveBytes(back, image.data(), image.size(), false));
    EXPECT_EQ(back.generalTable.count, SGeneralTable::kCapacity);
    EXPECT_EQ(back.thingTable.count, SThingTable::kCapacity);
    EXPECT_TRUE(back.generalTable.FindRecord(1999).buffer == data.generalTable.records[2000].buffer);
    EXPECT_EQ(back.thingTable.FindRecord(64000).kind, 0);
    EXPECT_EQ(back.thingTable.FindRecord(63999).kind, 999);
    // Writing the data that was read back must give the identical image.
    EXPECT_EQ(Serialize(back), image);
}

struct AddThingTest : ::testing::Test {
    SSaveData data;
    // Every test starts from a thing table reset to its full capacity.
    void SetUp() override { data.thingTable.ResetTable(SThingTable::kCapacity); }
};

TEST_F(AddThingTest, CreatesAnInstanceCarriedByTheGeneral)
{
    // AddThing takes the next id after maxThingId (41 gives 42). It fills the first free slot,
    // slot 1, with owner kind 2, the given owner 12 and kind 7, and counts it.
    data.thingTable.maxThingId = 41;
    const int32_t id = data.thingTable.AddThing(12, 7);
    EXPECT_EQ(id, 42);
    const SThingRec& rec = data.thingTable.FindRecord(42);
    EXPECT_EQ(&rec, &data.thingTable.records[1]);
    EXPECT_EQ(rec.ownerKind, 2);
    EXPECT_EQ(rec.ownerId, 12);
    EXPECT_EQ(rec.kind, 7);
    EXPECT_EQ(data.thingTable.count, 1);
}

TEST_F(AddThingTest, FullTableChangesNothing)
{
    // At full count the call returns -1 and leaves count, maxThingId and the map entry of the
    // would-be id 101 untouched.
    data.thingTable.count = SThingTable::kCapacity;
    data.thingTable.maxThingId = 100;
    EXPECT_EQ(data.thingTable.AddThing(12, 7), -1);
    EXPECT_EQ(data.thingTable.count, SThingTable::kCapacity);
    EXPECT_EQ(data.thingTable.maxThingId, 100u);
    EXPECT_EQ(data.thingTable.indexMap[101], 0);
}

TEST_F(AddThingTest, LastIdIs65534)
{
    // From 65533 the call gives 65534, mapped to slot 1. The next call returns -1 and count stays
    // 1, so no id above 65534 is handed out.
    data.thingTable.maxThingId = 65533;
    EXPECT_EQ(data.thingTable.AddThing(12, 7), 65534);
    EXPECT_EQ(data.thingTable.indexMap[65534], 1);
    EXPECT_EQ(data.thingTable.AddThing(12, 7), -1);
    EXPECT_EQ(data.thingTable.count, 1);
}

TEST_F(AddThingTest, CustomGeneralModeCreatesNothing)
{
    // In a custom-general file no item instance is created at all.
    data.context.fileKind = FILE_KIND_GENERALS;
    EXPECT_EQ(data.thingTable.AddThing(12, 7), -1);
    EXPECT_EQ(data.thingTable.count, 0);
}

}  // namespace
