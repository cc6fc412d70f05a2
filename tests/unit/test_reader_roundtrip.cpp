// SPDX-License-Identifier: GPL-3.0-or-later
// Reading both file kinds: what lands in the tables, and that a read followed by a write gives
// back the same bytes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "SaveFixtures.h"
#include "ScratchDirectory.h"
#include "savedata/SaveReader.h"
#include "tables/NameTables.h"

using namespace fixtures;

namespace {

struct ReaderTest : ::testing::Test {
    SNameTables names;
    SSaveData data;
    SReadError error;

    // Each test points the context at its own name tables, so custom names read from a tail land
    // in names.
    ReaderTest() { data.context.nameTables = &names; }

    bool Read(const Bytes& bytes, bool importMode = false)
    {
        // Passing error lets a failing read print its message.
        return ReadSaveBytes(data, bytes.data(), bytes.size(), importMode, &error);
    }
};

TEST_F(ReaderTest, SmallSaveRoundTripsByteForByte)
{
    // The kind is set to generals first, to show that the reader takes the kind from the bytes
    // rather than keeping the one it had.
    data.context.fileKind = FILE_KIND_GENERALS;
    const Bytes bytes = SmallSaveBytes();
    ASSERT_TRUE(Read(bytes)) << error.message;
    EXPECT_EQ(data.context.fileKind, FILE_KIND_SAVE);
    // Both "Mark"s inside the head are passed over by the nation search.
    EXPECT_EQ(data.head.size(), kSaveHeadLength);
    EXPECT_EQ(data.nationTable.count, 3);
    EXPECT_EQ(data.cityTable.count, 3);
    EXPECT_EQ(data.generalTable.count, 4);
    EXPECT_EQ(data.teamTable.count, 3);
    EXPECT_EQ(data.fieldTable.count, 2);
    EXPECT_EQ(data.thingTable.count, 7);
    // Serializing what was read must reproduce the input exactly.
    EXPECT_EQ(Serialize(data), bytes);
}

TEST_F(ReaderTest, SmallGeneralsFileRoundTripsByteForByte)
{
    const Bytes bytes = SmallGeneralsBytes();
    ASSERT_TRUE(Read(bytes)) << error.message;
    EXPECT_EQ(data.context.fileKind, FILE_KIND_GENERALS);
    EXPECT_EQ(data.head.size(), kGeneralsHeadLength);
    EXPECT_EQ(data.generalTable.count, 5);
    for (int32_t count : {data.nationTable.count, data.cityTable.count, data.teamTable.count,
                          data.fieldTable.count, data.thingTable.count})
        EXPECT_EQ(count, 0);
    // Record 2 was written with zero-length texts and reads back as three empty strings. Record
    // 3's third text is 49 bytes long.
    EXPECT_EQ(data.generalTable.records[1].texts[1], kQiHao);
    EXPECT_EQ(data.generalTable.records[2].texts, (std::array<std::string, 3>{}));  // length 0 texts
    EXPECT_EQ(data.generalTable.records[3].texts[2].size(), 49u);
    EXPECT_EQ(Serialize(data), bytes);
}

TEST_F(ReaderTest, RecordsListsAndMapsAreRead)
{
    SSaveData expected;
    BuildSmallSave(expected);
    ASSERT_TRUE(Read(Serialize(expected))) << error.message;

    // Team 70000 sits in slot 3 under its low 16 bits, 4464. Its member list keeps all five ids,
    // repeats included, while team 31 has two members and the rest padded with zeros.
    const STeamRec& team = data.teamTable.FindRecord(70000);
    EXPECT_EQ(data.teamTable.indexMap[4464], 3);
    EXPECT_EQ(team.id, 70000);
    EXPECT_EQ(team.memberCount, 5);
    EXPECT_EQ(team.members, (std::array<int32_t, 5>{13, 1999, 11, 12, 13}));
    EXPECT_EQ(data.teamTable.FindRecord(31).members, (std::array<int32_t, 5>{11, 12, 0, 0, 0}));

    // Thing lookups map 4464 to slot 5, and maxThingId reads back as 4464, not 70000.
    EXPECT_EQ(data.thingTable.indexMap[4464], 5);
    EXPECT_EQ(data.thingTable.maxThingId, 4464u);
    EXPECT_EQ(data.thingTable.FindRecord(152).ownerKind, -1);
    EXPECT_EQ(data.thingTable.FindRecord(152).kind, 0x7FFF);
    EXPECT_EQ(data.thingTable.FindRecord(53).ownerId, 13);
    EXPECT_EQ(data.thingTable.capacity, SThingTable::kCapacity);
    EXPECT_EQ(data.thingTable.thingPrefix, expected.thingTable.thingPrefix);

    const SGeneralRec& general = data.generalTable.FindRecord(13);
    // General 13 carries three things, the last by its full id 70000, and its raw block must match
    // the one written.
    EXPECT_EQ(general.thingCount, 3);
    EXPECT_EQ(general.things, (std::array<int32_t, 3>{53, 54, 70000}));
    EXPECT_EQ(general.buffer, expected.generalTable.FindRecord(13).buffer);
    EXPECT_EQ(data.generalTable.capacity, 2000);

    // Variable-length lists read back with their exact lengths, a list holding a single -1
    // included.
    EXPECT_EQ(data.nationTable.FindRecord(1).things, (SIntList{151, 152}));
    EXPECT_EQ(data.nationTable.FindRecord(1).Word(4), 11);
    EXPECT_EQ(data.cityTable.FindRecord(21).lists[3], (SIntList{5001, 5002, 5003}));
    EXPECT_EQ(data.cityTable.FindRecord(23).lists[4], (SIntList{-1}));
    EXPECT_EQ(data.fieldTable.FindRecord(999).lists[1], (SIntList{9, 9}));
    EXPECT_EQ(data.tail, expected.tail);
    // Unknown ids resolve to the blank record 0.
    EXPECT_EQ(&data.cityTable.FindRecord(99), &data.cityTable.records[0]);
}

TEST_F(ReaderTest, CustomNamesComeFromTheTail)
{
    // Entry 10 is blanked by the read while entry 7 keeps its value, so reading the tail does not
    // simply clear the whole table. Entries 3 and 499 are filled from the tail.
    names.customGeneralNames[10] = "old";
    names.customGeneralNames[7] = "kept";
    ASSERT_TRUE(Read(SmallSaveBytes())) << error.message;
    EXPECT_EQ(names.customGeneralNames[3], kZhangSan);
    EXPECT_EQ(names.customGeneralNames[499], kLongName);
    EXPECT_EQ(names.customGeneralNames[10], "");
    EXPECT_EQ(names.customGeneralNames[7], "kept");
}

TEST_F(ReaderTest, TailWhoseFirstNameIdIsBelowTheRangeYieldsNoNames)
{
    // Name id 200005 lands in entry 5, as the next test shows. Here the first block starts with
    // 150000, below that range, and then no name is taken at all, not even 200002 from the later
    // block.
    SSaveData source;
    BuildSmallSave(source);
    source.tail = CustomNameBlock({{150000, "x"}, {200001, "y"}});
    const Bytes later = CustomNameBlock({{200002, "z"}});
    source.tail.insert(source.tail.end(), later.begin(), later.end());
    ASSERT_TRUE(Read(Serialize(source))) << error.message;
    for (const std::string& name : names.customGeneralNames)
        EXPECT_EQ(name, "");
}

TEST_F(ReaderTest, NameTextStopsAtItsFirstZeroByte)
{
    SSaveData source;
    BuildSmallSave(source);
    // The text "ab", a zero byte and then "cd" is stored as just "ab".
    source.tail = CustomNameBlock({{200005, std::string("ab\0cd", 5)}});
    ASSERT_TRUE(Read(Serialize(source))) << error.message;
    EXPECT_EQ(names.customGeneralNames[5], "ab");
}

TEST_F(ReaderTest, ByteAt512DecidesTheKind)
{
    // Only the value 1 at offset 512 marks a custom-general file; 0, 2 and 255 all read as saves.
    for (uint8_t value : {0, 2, 255}) {
        Bytes bytes = SmallSaveBytes();
        bytes[512] = value;
        ASSERT_TRUE(Read(bytes)) << int(value) << ": " << error.message;
        EXPECT_EQ(data.context.fileKind, FILE_KIND_SAVE) << int(value);
    }
    // A save whose byte 512 is 1 is read as a custom-general file and does not fit that layout.
    Bytes bytes = SmallSaveBytes();
    bytes[512] = 1;
    EXPECT_FALSE(Read(bytes));
}

TEST_F(ReaderTest, GeneralsFileNumbersTheFirstHundredRecords)
{
    // The file's generals carry ids from 51, as the import test below shows. A plain read still
    // numbers slots 1 to 100 as ids 1 to 100, each mapped to itself, and leaves slot 101 blank
    // even though only five records are counted.
    ASSERT_TRUE(Read(SmallGeneralsBytes(5, 51))) << error.message;
    EXPECT_EQ(data.generalTable.count, 5);
    for (int32_t i = 1; i <= 100; ++i) {
        EXPECT_EQ(data.generalTable.records[i].id, i);
        EXPECT_EQ(data.generalTable.indexMap[i], i);
    }
    EXPECT_EQ(data.generalTable.records[101].id, 0);
    EXPECT_EQ(data.generalTable.records[1].texts[0], kZi);
}

TEST_F(ReaderTest, ImportModeRenumbersByTheDocumentsKind)
{
    // The document is a custom-general file: imported generals are numbered 1 to 100, even from a save.
    const Bytes save = SmallSaveBytes();
    // The last argument is the document's kind. fileKind still reports the kind of the bytes read,
    // and the save's fourth general takes id 4.
    ASSERT_TRUE(ReadSaveBytes(data, save.data(), save.size(), true, &error, FILE_KIND_GENERALS)) << error.message;
    EXPECT_EQ(data.context.fileKind, FILE_KIND_SAVE);
    EXPECT_EQ(data.generalTable.records[4].id, 4);

    // The document is a save: a custom-general file keeps its ids.
    SSaveData imported;
    const Bytes generals = SmallGeneralsBytes(5, 51);
    ASSERT_TRUE(ReadSaveBytes(imported, generals.data(), generals.size(), true, &error, FILE_KIND_SAVE))
        << error.message;
    EXPECT_EQ(imported.context.fileKind, FILE_KIND_GENERALS);
    // Imported into a save, the generals keep their stored ids, 51 onward, and are found by them.
    EXPECT_EQ(imported.generalTable.records[1].id, 51);
    EXPECT_EQ(imported.generalTable.FindRecord(55).texts[0], kZi);
}

TEST_F(ReaderTest, GeneralsFileKeepsThePreviousTailAndPrefix)
{
    // Reading a generals file after a save leaves the save's tail and item prefix in place, while
    // the thing table is emptied.
    ASSERT_TRUE(Read(SmallSaveBytes())) << error.message;
    const Bytes tail = data.tail;
    ASSERT_TRUE(Read(SmallGeneralsBytes())) << error.message;
    EXPECT_EQ(data.tail, tail);
    EXPECT_FALSE(data.thingTable.thingPrefix.empty());
    EXPECT_EQ(data.thingTable.count, 0);
}

TEST_F(ReaderTest, DuplicateIdsMapToTheLaterRecord)
{
    SSaveData source;
    BuildSmallSave(source);
    // Record 3 is given nation 1's id. Both records are kept, count stays 3, and the map points at
    // the later one, slot 3.
    source.nationTable.records[3].id = 1;
    ASSERT_TRUE(Read(Serialize(source))) << error.message;
    EXPECT_EQ(data.nationTable.count, 3);
    EXPECT_EQ(data.nationTable.indexMap[1], 3);
    EXPECT_EQ(data.nationTable.records[1].id, 1);
    EXPECT_EQ(data.nationTable.records[3].id, 1);
}

TEST_F(ReaderTest, FileOnDiskIsReadWhole)
{
    const Bytes bytes = SmallSaveBytes();
    const SScratchDirectory dir("tarnedit-reader");
    const std::string path = (dir.Path() / "small.sav").string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    // ReadSave loads the file from its path, and the byte-exact round trip shows it read the whole
    // file.
    ASSERT_TRUE(ReadSave(data, path, false, &error)) << error.message;
    EXPECT_EQ(Serialize(data), bytes);
}

// Writes the fuzzer's seed files: TARNEDIT_SEED_DIR=fuzz/seeds/fuzz_reader
// test_reader_roundtrip --gtest_also_run_disabled_tests --gtest_filter='*WriteFuzzSeeds'
TEST(FuzzSeeds, DISABLED_WriteFuzzSeeds)
{
    const char* dir = std::getenv("TARNEDIT_SEED_DIR");
    // Without the variable the test stops here instead of writing the seeds to some other place.
    ASSERT_NE(dir, nullptr);
    // Each seed is written as dir/name and holds the exact bytes that the round-trip tests read.
    auto write = [&](const char* name, const Bytes& bytes) {
        std::ofstream(std::string(dir) + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    write("small-save.sav", SmallSaveBytes());
    write("small-generals.sav", SmallGeneralsBytes());
}

}  // namespace
