// SPDX-License-Identifier: GPL-3.0-or-later
// The file image the writer builds: every header byte, the sections per file kind, the texts.

#include <gtest/gtest.h>

#include "SaveFixtures.h"
#include "savedata/SaveReader.h"

using namespace fixtures;

namespace {

// Joins byte vectors in order, so expected images can be written as labelled parts.
Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// A section without records: "Mark" followed by nine zero bytes, 13 bytes in all, used for every
// table left empty.
const Bytes kEmptySection = {'M', 'a', 'r', 'k', 0, 0, 0, 0, 0, 0, 0, 0, 0};

// One team and one item are set and every other table is empty, and the whole image is compared
// byte for byte, so any change to the layout fails here.
TEST(WriterImage, EveryHeaderByteIsCanonical)
{
    SSaveData data;
    data.head = {'H', 'E', 'A', 'D'};
    data.teamTable.ResetTable(1);
    STeamRec& team = data.teamTable.records[1];
    data.teamTable.count = 1;
    // 40000 is 0x9C40. The record header expects 0x40 0x9C 0xFF 0xFF, the low 16 bits as int16
    // (-25536) sign-extended to four bytes, and then 0x40 0x9C again.
    team.id = 40000;  // low 16 bits 0x9C40: negative as int16
    team.memberCount = 1;
    team.members[0] = 7;
    team.data[0] = 0xAB;
    team.data[83] = 0xCD;
    // The table is reset to full capacity, but count 1 makes only one record get written.
    data.thingTable.ResetTable(SThingTable::kCapacity);
    data.thingTable.count = 1;
    // The last field is the id 0x18000. Its low 16 bits, 0x8000, show up in the record header as
    // 0x00 0x80 0xFF 0xFF, that is -32768 sign-extended.
    data.thingTable.records[1] = {-1, -2, 5, 0x18000};
    data.thingTable.thingPrefix = {'P', 'R', 'E'};
    data.tail = {'T', 'A', 'I', 'L'};

    // Only the first and last of the 84 data bytes are set, which pins where the block starts and
    // ends.
    Bytes teamBlock(84, 0);
    teamBlock[0] = 0xAB;
    teamBlock[83] = 0xCD;
    const Bytes expected = Concat({
        {'H', 'E', 'A', 'D'},
        kEmptySection,  // nations
        kEmptySection,  // cities
        kEmptySection,  // generals
        {'M', 'a', 'r', 'k', 0, 0, 0, 0, 0, 1, 0, 0, 0},                 // teams
        {0x40, 0x9C, 0xFF, 0xFF, 'M', 'a', 'r', 'k', 0, 0x40, 0x9C, 0, 0},  // record header
        {'M', 'a', 'r', 'k', 0, 0, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0},      // member list
        teamBlock,
        kEmptySection,  // army corps
        {'P', 'R', 'E'},
        {'M', 'a', 'r', 'k', 0, 0, 0, 0, 0, 1, 0, 0, 0},                    // items
        {0x00, 0x80, 0xFF, 0xFF, 'M', 'a', 'r', 'k', 0, 0x00, 0x80, 1, 0},  // record header
        {5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFF},     // owner, owner kind, kind
        Bytes(28, 0),
        {'T', 'A', 'I', 'L'},
    });
    EXPECT_EQ(SerializeSave(data), expected);
}

TEST(WriterImage, CustomGeneralFileIsItsHeadAndGeneralsWithTexts)
{
    SSaveData data;
    BuildSmallGenerals(data, 2);
    // The tail is not written: the size check below counts no bytes for it.
    data.tail = {'o', 'l', 'd'};  // left from an earlier save: not written
    data.nationTable.ResetTable(1);
    data.nationTable.count = 1;
    ++data.generalTable.count;  // a general added on the general page: a default record
    data.generalTable.records[3].id = 3;

    const Bytes image = SerializeSave(data);
    const SGeneralRec& first = data.generalTable.records[1];
    const size_t firstTexts = first.texts[0].size() + first.texts[1].size() + first.texts[2].size();
    // Each general record is a 13-byte record header, a 13-byte header, 996 data bytes and three
    // 9-byte text headers, with its text bytes on top.
    const size_t record = 13 + 13 + 996 + 3 * 9;
    // The image is 2048 head bytes, one 13-byte section header and three records, plus text bytes
    // for record 1 only, so the other two records carry no text.
    ASSERT_EQ(image.size(), 2048 + 13 + 3 * record + firstTexts);
    EXPECT_TRUE(std::equal(data.head.begin(), data.head.end(), image.begin()));
    // The section's record count sits 9 bytes past the 2048-byte head. It must be 3, which counts
    // the added general.
    EXPECT_EQ(GetInt32(image, 2048 + 9), 3);

    Bytes added;
    AppendRecordHeader(added, 3);
    AppendHeader(added, 0);
    added.resize(added.size() + 996, 0);
    for (int i = 0; i < 3; ++i)
        added.insert(added.end(), {'T', 'e', 'x', 't', 0, 0, 0, 0, 0});
    // The added general is written last, as a default record with three empty texts.
    EXPECT_TRUE(std::equal(added.begin(), added.end(), image.end() - static_cast<std::ptrdiff_t>(record)));
}

TEST(WriterImage, GeneralTextsOnlyInCustomGeneralMode)
{
    SSaveData data;
    BuildSmallSave(data);
    const Bytes plain = SerializeSave(data);
    data.generalTable.records[1].texts = {"a", "b", "c"};
    // Outside custom-general mode the texts of generals are not written at all.
    EXPECT_EQ(SerializeSave(data), plain) << "a save keeps no texts of its generals";

    SSaveData generals;
    BuildSmallGenerals(generals, 1);
    generals.generalTable.records[1].texts = {};
    const size_t withEmptyTexts = SerializeSave(generals).size();
    generals.generalTable.records[1].texts = {"a", "bb", "ccc"};
    // Texts of 1, 2 and 3 bytes add exactly 6 bytes, so no terminators or padding are written.
    EXPECT_EQ(SerializeSave(generals).size(), withEmptyTexts + 6);
}

TEST(WriterImage, LongTextIsCutAtACharacterBoundary)
{
    // The first two bytes of kZhangSan form one two-byte character.
    const std::string zhang = kZhangSan.substr(0, 2);
    struct SCase {
        std::string text, written;
    };
    // The text is kept to at most 49 bytes without splitting a two-byte character. For example, 47
    // 'a' + character + 'b' (50 bytes) loses 'b'. The 0xB0 bytes pair up, so 52 of them are cut to
    // 48, not 49.
    const SCase cases[] = {
        {std::string(49, 'a'), std::string(49, 'a')},
        {std::string(60, 'a'), std::string(49, 'a')},
        {std::string(48, 'a') + zhang, std::string(48, 'a')},
        {std::string(47, 'a') + zhang + "b", std::string(47, 'a') + zhang},
        {std::string(26 * 2, '\xB0'), std::string(24 * 2, '\xB0')},
        {"a" + std::string(25 * 2, '\xB0'), "a" + std::string(24 * 2, '\xB0')},
    };
    for (const SCase& c : cases) {
        SSaveData data;
        BuildSmallGenerals(data, 1);
        data.generalTable.records[1].texts[1] = c.text;
        const Bytes image = SerializeSave(data);
        SSaveData back;
        SReadError error;
        ASSERT_TRUE(ReadSaveBytes(back, image.data(), image.size(), false, &error)) << error.message;
        EXPECT_EQ(back.generalTable.records[1].texts[1], c.written) << c.text.size();
    }
}

TEST(WriterImage, ListsAreWrittenWithAtMostTheirSlots)
{
    SSaveData data;
    BuildSmallSave(data);
    data.generalTable.records[1].thingCount = 7;
    data.teamTable.records[1].memberCount = 9;
    // A count of 7 things against 3 slots reads back as 3; a count of 9 members against 5 slots
    // reads back as 5.
    const Bytes image = Serialize(data);
    SSaveData back;
    SReadError error;
    ASSERT_TRUE(ReadSaveBytes(back, image.data(), image.size(), false, &error)) << error.message;
    EXPECT_EQ(back.generalTable.records[1].thingCount, 3);
    EXPECT_EQ(back.teamTable.records[1].memberCount, 5);
}

TEST(WriterImage, CreatedItemIsWrittenWithItsOwner)
{
    SSaveData data;
    BuildSmallSave(data);
    // AddThing takes the owner id 1999 and the kind 33. The new id, 4465, follows from the
    // fixture's items.
    const int32_t id = data.thingTable.AddThing(1999, 33);
    ASSERT_EQ(id, 4465);
    const Bytes image = SerializeSave(data);
    SSaveData back;
    ASSERT_TRUE(ReadSaveBytes(back, image.data(), image.size(), false));
    const SThingRec& thing = back.thingTable.FindRecord(id);
    EXPECT_EQ(thing.id, id);
    // A thing created this way gets owner kind 2.
    EXPECT_EQ(thing.ownerKind, 2);
    EXPECT_EQ(thing.ownerId, 1999);
    EXPECT_EQ(thing.kind, 33);
}

}  // namespace
