// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged files and files outside the model: each is rejected with a reason, and the data, the
// custom general names and the file's kind stay exactly as they were.

#include <gtest/gtest.h>

#include <functional>

#include "HeapTuning.h"
#include "SaveFixtures.h"
#include "savedata/SaveReader.h"
#include "tables/NameTables.h"

using namespace fixtures;

namespace {

// Each read allocates about 3 MB of fresh tables and frees them again; stop the C library from
// handing that memory back to the system after every one of the thousands of reads below.
const int kKeepHeap = [] {
    // Runs once during static initialization through this lambda. kKeepHeap exists only so the
    // call happens before any test.
    KeepFreedMemoryInProcess();
    return 0;
}();

// A document holding the small custom-general file, with a tail and names of its own, so that
// any change a rejected read makes shows.
struct DamagedFileTest : ::testing::Test {
    // The names are declared before data because data.context points at them for the whole test.
    SNameTables names;
    SSaveData data;

    void SetUp() override
    {
        // Points the context at this fixture's names before any read, so custom names a read takes
        // in would land here.
        data.context.nameTables = &names;
        const Bytes generals = SmallGeneralsBytes();
        ASSERT_TRUE(ReadSaveBytes(data, generals.data(), generals.size(), false));
        // A distinct tail and names "before0", "before1", ... make any change by a rejected read
        // visible in Snapshot.
        data.tail = {1, 2, 3};
        for (size_t i = 0; i < names.customGeneralNames.size(); ++i)
            names.customGeneralNames[i] = "before" + std::to_string(i);
    }

    // Captures the file kind, the serialized image, the head, the tail, the item prefix and the
    // custom names. The defaulted == compares them member by member.
    struct SSnapshot {
        int32_t fileKind;
        Bytes image, head, tail, prefix;
        SCustomNames names;
        bool operator==(const SSnapshot&) const = default;
    };

    SSnapshot Snapshot() const
    {
        return {data.context.fileKind, SerializeSave(data), data.head, data.tail, data.thingTable.thingPrefix,
                names.customGeneralNames};
    }

    // True when rejected; then the reason is given and nothing changed.
    ::testing::AssertionResult RejectedUnchanged(const Bytes& bytes, bool importMode = false)
    {
        const SSnapshot before = Snapshot();
        SReadError error;
        if (ReadSaveBytes(data, bytes.data(), bytes.size(), importMode, &error)) {
            // An accepted read may have changed the document, so SetUp restores it before the next
            // case in a loop.
            SetUp();
            return ::testing::AssertionFailure() << "accepted";
        }
        // A rejection must give both the English and the Chinese reason.
        if (error.message.empty() || error.messageZh.empty())
            return ::testing::AssertionFailure() << "no reason given";
        if (!(Snapshot() == before))
            return ::testing::AssertionFailure() << "changed the data: " << error.message;
        // On success the message is carried along so it shows in the test log.
        return ::testing::AssertionSuccess() << error.message;
    }
};

TEST_F(DamagedFileTest, SaveCutAnywhereBeforeTheEndOfTheNameBlockIsRejected)
{
    SSaveData source;
    BuildSmallSave(source);
    const Bytes bytes = Serialize(source);
    // The tail is the last source.tail.size() bytes of the image, and the custom name block starts
    // at its beginning.
    const size_t tailStart = bytes.size() - source.tail.size();
    const size_t namesEnd = tailStart + CustomNameBlock(kTailNames).size();
    for (size_t cut = 0; cut < namesEnd; ++cut) {
        // A tail too short to hold the name block's first 21 bytes has no name block: still a save.
        if (cut >= tailStart && cut < tailStart + 21)
            continue;
        const Bytes damaged(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        ASSERT_TRUE(RejectedUnchanged(damaged)) << "cut at " << cut;
    }
    const Bytes shortTail(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(tailStart + 20));
    SReadError error;
    EXPECT_TRUE(ReadSaveBytes(data, shortTail.data(), shortTail.size(), false, &error)) << error.message;
}

TEST_F(DamagedFileTest, GeneralsFileCutAnywhereIsRejected)
{
    const Bytes bytes = SmallGeneralsBytes();
    // Every prefix of the custom-general file is rejected, including the empty one.
    for (size_t cut = 0; cut < bytes.size(); ++cut)
        ASSERT_TRUE(RejectedUnchanged(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut))))
            << "cut at " << cut;
}

TEST_F(DamagedFileTest, ReasonNamesTheSectionAndOffset)
{
    const Bytes bytes = SmallSaveBytes();
    const size_t general = FindRecordHeader(bytes, 11);
    // Cuts the image 100 bytes into general 11's record. The reason reports an offset 13 bytes
    // before the position FindRecordHeader returns.
    const Bytes damaged(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(general + 100));
    SReadError error;
    ASSERT_FALSE(ReadSaveBytes(data, damaged.data(), damaged.size(), false, &error));
    EXPECT_EQ(error.message, "truncated inside the general section at offset " + std::to_string(general - 13));
    EXPECT_EQ(error.messageZh, "文件在武将部分的偏移 " + std::to_string(general - 13) + " 处被截断");
}

// One damage: a label, which image it applies to, where to write, and the int32 written there.
struct SDamage {
    const char* what;
    bool generalsFile;
    // Offset of the int32 to change in the intact image.
    std::function<size_t(const Bytes&)> offset;
    int32_t value;
};

// The from argument starts the search later. Lookups in the custom-general file use 2048.
size_t Record(const Bytes& bytes, int32_t id, size_t from = 0) { return FindRecordHeader(bytes, id, from); }
size_t ItemsFrom(const Bytes& bytes) { return Record(bytes, 61); }  // the item prefix
// Rebuilds the small save only to learn its tail length, so this only holds for the small save's
// image.
size_t TailFrom(const Bytes& bytes)
{
    SSaveData source;
    BuildSmallSave(source);
    return bytes.size() - source.tail.size();
}
// The first text of the first general of the custom-general file.
size_t FirstText(const Bytes& bytes) { return Record(bytes, 1, 2048) + 13 + 13 + 996; }

// Each entry overwrites one int32. Several values keep low bits the reader checks: 259 and 65539
// have low byte 3, as does -253 (0xFFFFFF03). 65636 has low 16 bits 100, the rejected nation map
// length. These cases are rejected for the full value and not only the low bits.
const SDamage kDamages[] = {
    {"nation count 0 at 3156", false, [](const Bytes&) { return size_t{3156}; }, 0},
    {"nation count negative at 3156", false, [](const Bytes&) { return size_t{3156}; }, -5},
    {"no nation section with that count", false, [](const Bytes&) { return size_t{3156}; }, 100},
    {"nation count above a signed byte", false, [](const Bytes&) { return size_t{3156}; }, 259},
    // The nation search compares the low byte of the section's count, so these keep it at 3.
    {"nation section count negative", false, [](const Bytes& b) { return Record(b, 1) - 4; }, -253},
    {"nation section count above 65535", false, [](const Bytes& b) { return Record(b, 1) - 4; }, 65539},
    {"nation section count beyond the file", false, [](const Bytes& b) { return Record(b, 1) - 4; }, 259},
    {"nation id at the map length", false, [](const Bytes& b) { return Record(b, 1) + 9; }, 100},
    {"nation id whose low 16 bits pass the map", false, [](const Bytes& b) { return Record(b, 1) + 9; }, 65636},
    {"nation list length negative", false, [](const Bytes& b) { return Record(b, 1) + 22; }, -1},
    {"nation list length beyond the file", false, [](const Bytes& b) { return Record(b, 1) + 22; }, 1 << 28},
    {"city id at the map length", false, [](const Bytes& b) { return Record(b, 21) + 9; }, 400},
    {"city list length negative", false, [](const Bytes& b) { return Record(b, 21) + 22; }, -7},
    {"general count above 2000", false, [](const Bytes& b) { return Record(b, 11) - 4; }, 2001},
    {"general count negative", false, [](const Bytes& b) { return Record(b, 11) - 4; }, -1},
    {"general id at the map length", false, [](const Bytes& b) { return Record(b, 11) + 9; }, 2000},
    {"general id negative", false, [](const Bytes& b) { return Record(b, 11) + 9; }, -5},
    {"carried-item count 4", false, [](const Bytes& b) { return Record(b, 11) + 22; }, 4},
    {"carried-item count negative", false, [](const Bytes& b) { return Record(b, 11) + 22; }, -1},
    {"team count negative", false, [](const Bytes& b) { return Record(b, 31) - 4; }, -2},
    {"team id at the map length", false, [](const Bytes& b) { return Record(b, 31) + 9; }, 60000},
    {"team member count 6", false, [](const Bytes& b) { return Record(b, 31) + 22; }, 6},
    {"team member count negative", false, [](const Bytes& b) { return Record(b, 31) + 22; }, -1},
    {"army-corps id at the map length", false, [](const Bytes& b) { return Record(b, 41) + 9; }, 1000},
    {"army-corps list length negative", false, [](const Bytes& b) { return Record(b, 41) + 22; }, -1},
    {"item prefix count negative", false, [](const Bytes& b) { return ItemsFrom(b) - 4; }, -1},
    {"item prefix count beyond the file", false, [](const Bytes& b) { return ItemsFrom(b) - 4; }, 1 << 28},
    {"item count above 64000", false, [](const Bytes& b) { return Record(b, 51) - 4; }, 64001},
    {"item count negative", false, [](const Bytes& b) { return Record(b, 51) - 4; }, -1},
    {"item count beyond the file", false, [](const Bytes& b) { return Record(b, 51) - 4; }, 64000},
    {"item id 65535", false, [](const Bytes& b) { return Record(b, 51) + 9; }, 65535},
    {"custom-name count negative", false, [](const Bytes& b) { return TailFrom(b) + 9; }, -1},
    {"custom-name count beyond its records", false, [](const Bytes& b) { return TailFrom(b) + 9; }, 50},
    {"custom-name id 200500", false, [](const Bytes& b) { return TailFrom(b) + 13 + 13; }, 200500},
    {"custom-name length 20", false, [](const Bytes& b) { return TailFrom(b) + 13 + 17; }, 20},
    {"custom-name length negative", false, [](const Bytes& b) { return TailFrom(b) + 13 + 17; }, -1},
    {"generals-file count above 2000", true, [](const Bytes&) { return size_t{2048 + 9}; }, 2001},
    {"generals-file count negative", true, [](const Bytes&) { return size_t{2048 + 9}; }, -1},
    {"generals-file general id 2000", true, [](const Bytes& b) { return Record(b, 1, 2048) + 9; }, 2000},
    {"generals-file carried-item count 4", true, [](const Bytes& b) { return Record(b, 1, 2048) + 22; }, 4},
    {"generals-file text length 50", true, [](const Bytes& b) { return FirstText(b) + 5; }, 50},
    {"generals-file text length negative", true, [](const Bytes& b) { return FirstText(b) + 5; }, -1},
};

TEST_F(DamagedFileTest, BadCountsIdsAndLengthsAreRejected)
{
    const Bytes save = SmallSaveBytes();
    const Bytes generals = SmallGeneralsBytes();
    for (const SDamage& damage : kDamages) {
        Bytes bytes = damage.generalsFile ? generals : save;
        const size_t offset = damage.offset(bytes);
        // Ensures the four bytes PutInt32 writes lie inside the image.
        ASSERT_LT(offset + 4, bytes.size()) << damage.what;
        PutInt32(bytes, offset, damage.value);
        EXPECT_TRUE(RejectedUnchanged(bytes)) << damage.what;
        // Each damage must be rejected both as an ordinary read and in import mode.
        EXPECT_TRUE(RejectedUnchanged(bytes, true)) << damage.what << " (import)";
    }
}

TEST_F(DamagedFileTest, ShortFilesAreRejected)
{
    EXPECT_TRUE(RejectedUnchanged(Bytes(512, 0)));
    Bytes generals(2048 + 12, 0);
    generals[512] = 1;
    EXPECT_TRUE(RejectedUnchanged(generals));
    Bytes save = SmallSaveBytes();
    // 3159 bytes ends one byte short of the four-byte nation count at 3156.
    save.resize(3159);
    EXPECT_TRUE(RejectedUnchanged(save));
}

TEST_F(DamagedFileTest, FileThatCannotBeOpenedIsRejected)
{
    const SSnapshot before = Snapshot();
    SReadError error;
    EXPECT_FALSE(ReadSave(data, "/nonexistent-dir/none.sav", false, &error));
    // The reason for an unopenable file names the path it tried.
    EXPECT_NE(error.message.find("/nonexistent-dir/none.sav"), std::string::npos) << error.message;
    EXPECT_FALSE(error.messageZh.empty());
    // A directory cannot be read as a save either. The snapshot confirms that neither failed read
    // changed anything.
    EXPECT_FALSE(ReadSave(data, "/tmp", false, &error));  // a directory
    EXPECT_TRUE(Snapshot() == before);
}

// Item and team ids are looked up by their low 16 bits, so these stay inside the maps.
TEST_F(DamagedFileTest, IdsWhoseLowBitsFitTheMapAreAccepted)
{
    Bytes bytes = SmallSaveBytes();
    // The low 16 bits are 59999, just inside the team map, whereas a team id of 60000 is rejected.
    // The record is found at index 1.
    PutInt32(bytes, Record(bytes, 31) + 9, 65536 + 59999);
    // -2 has low 16 bits 65534, one below the rejected item id 65535. The highest item id is taken
    // from those low bits.
    PutInt32(bytes, Record(bytes, 51) + 9, -2);  // low 16 bits 65534
    SReadError error;
    ASSERT_TRUE(ReadSaveBytes(data, bytes.data(), bytes.size(), false, &error)) << error.message;
    EXPECT_EQ(data.teamTable.indexMap[59999], 1);
    EXPECT_EQ(data.thingTable.indexMap[65534], 1);
    EXPECT_EQ(data.thingTable.maxThingId, 65534u);
}

}  // namespace
