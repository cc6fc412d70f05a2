// The save model the reader fills: lookups by id and the limits of creating item instances.

#include <gtest/gtest.h>

#include "SaveFixtures.h"
#include "savedata/SaveData.h"

using namespace fixtures;

namespace {

TEST(SaveModel, FreshDataIsEmptyAndLooksUpTheBlankRecord)
{
    SSaveData data;
    for (int32_t count : {data.nationTable.count, data.cityTable.count, data.generalTable.count,
                          data.teamTable.count, data.fieldTable.count, data.thingTable.count})
        EXPECT_EQ(count, 0);
    EXPECT_EQ(data.fileKind, FILE_KIND_SAVE);
    const SCityRec& city = data.cityTable.FindRecord(5);
    EXPECT_EQ(&city, &data.cityTable.records[0]);
    EXPECT_TRUE(std::all_of(city.buffer.begin(), city.buffer.end(), [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(city.lists[0].empty());
}

TEST(SaveModel, TeamIdsAreLookedUpByTheirLow16Bits)
{
    SSaveData data;
    BuildSmallSave(data);
    EXPECT_EQ(data.teamTable.FindRecord(70000).id, 70000);
    EXPECT_EQ(&data.teamTable.FindRecord(4464), &data.teamTable.FindRecord(70000));
}

struct AddThingTest : ::testing::Test {
    SFileKindGuard guard{FILE_KIND_SAVE};
    SSaveData data;
    void SetUp() override { data.thingTable.ResetTable(SThingTable::kCapacity); }
};

TEST_F(AddThingTest, CreatesAnInstanceCarriedByTheGeneral)
{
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
    data.thingTable.count = SThingTable::kCapacity;
    data.thingTable.maxThingId = 100;
    EXPECT_EQ(data.thingTable.AddThing(12, 7), -1);
    EXPECT_EQ(data.thingTable.count, SThingTable::kCapacity);
    EXPECT_EQ(data.thingTable.maxThingId, 100u);
    EXPECT_EQ(data.thingTable.indexMap[101], 0);
}

TEST_F(AddThingTest, LastIdIs65534)
{
    data.thingTable.maxThingId = 65533;
    EXPECT_EQ(data.thingTable.AddThing(12, 7), 65534);
    EXPECT_EQ(data.thingTable.indexMap[65534], 1);
    EXPECT_EQ(data.thingTable.AddThing(12, 7), -1);
    EXPECT_EQ(data.thingTable.count, 1);
}

TEST_F(AddThingTest, CustomGeneralModeCreatesNothing)
{
    g_fileKind = FILE_KIND_GENERALS;
    EXPECT_EQ(data.thingTable.AddThing(12, 7), -1);
    EXPECT_EQ(data.thingTable.count, 0);
}

}  // namespace
