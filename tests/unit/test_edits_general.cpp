// SPDX-License-Identifier: GPL-3.0-or-later
// The general dialog's operation and 增加: what they write, what they leave alone, and that
// both revert exactly.

#include <gtest/gtest.h>

#include "DemoData.h"
#include "edits/AddGeneral.h"
#include "edits/ApplyGeneralEdits.h"
#include "savedata/Accessors.h"
#include "savedata/NameText.h"

namespace {

std::vector<int32_t> FirstGeneralIds(const SSaveData& data, int n)
{
    // The ids of records 1 to n by position, not assumed to equal 1 to n.
    std::vector<int32_t> ids;
    for (int i = 1; i <= n; ++i)
        ids.push_back(data.generalTable.records[static_cast<size_t>(i)].id);
    return ids;
}

}  // namespace

TEST(ApplyGeneralEdits, OnlyTheMarkedWordsAndBitsReachEveryGeneral)
{
    SDemoFile demo("demo.sav");
    SSaveData& data = demo.data;
    const std::vector<int32_t> ids = FirstGeneralIds(data, 3);
    std::vector<SGeneralRec> before;
    for (const int32_t id : ids)
        before.push_back(data.generalTable.FindRecord(id));

    // copy holds the values and changes marks which of them are written. Word 0 and bit 0x08 of
    // byte 529 are marked. Word 1, word 9 and bit 0x01 of byte 530 differ from the generals but
    // must not reach them.
    SGeneralRec copy;
    CopyGeneral(copy, before[0]);
    copy.SetWord(0, 123);  // 武力, marked
    copy.SetWord(1, 77);   // 智力, not marked
    copy.SetWord(9, 1);    // isEvent, not marked
    copy.data[524 + 5] |= 0x08;   // 武将技 43, marked
    copy.data[524 + 6] |= 0x01;   // 武将技 48, not marked
    SGeneralRec changes;
    changes.SetWord(0, 1);
    changes.data[524 + 5] = 0x08;

    SApplyGeneralEdits edit(changes, copy, ids);
    EXPECT_EQ(edit.Text(), "修改 3 名武将");
    // This edit leaves the number of rows alone, unlike SAddGeneral.
    EXPECT_FALSE(edit.ChangesRows());
    ExpectExactRevert(data, edit);
    EXPECT_TRUE(edit.Changed(data));

    for (size_t i = 0; i < ids.size(); ++i) {
        // Each general's expected record is his own snapshot with only the two marked changes, and
        // his equipment must not move.
        SGeneralRec expected = before[i];
        expected.SetWord(0, 123);
        expected.data[524 + 5] |= 0x08;
        const SGeneralRec& general = data.generalTable.FindRecord(ids[i]);
        EXPECT_EQ(general.buffer, expected.buffer) << "general " << ids[i];
        EXPECT_EQ(general.things, expected.things);
    }
}

TEST(ApplyGeneralEdits, TextsReachTheOneGeneralOfACustomFileWithinTheFileLimit)
{
    SDemoFile demo("generals.sav");
    SSaveData& data = demo.data;
    const auto textsOf = [&](int32_t id) { return data.generalTable.FindRecord(id).texts; };
    const auto texts2 = textsOf(2), texts3 = textsOf(3);

    SGeneralRec copy;
    CopyGeneral(copy, data.generalTable.FindRecord(1));
    // 49 bytes is the longest text that FitsStoredText accepts.
    const std::array<std::string, 3> stored = {"Zi", "Flag", std::string(49, 'N')};
    const SChangedTexts changed = {stored[0], stored[1], stored[2]};

    // One general: texts written (the values need no mark to go with them).
    SApplyGeneralEdits single(SGeneralRec{}, copy, {1}, changed);
    ExpectExactRevert(data, single);
    EXPECT_EQ(textsOf(1), stored);

    // A text without a value keeps its bytes: only 旗号 changes.
    SApplyGeneralEdits bannerOnly(SGeneralRec{}, copy, {1}, SChangedTexts{std::nullopt, "Qi", std::nullopt});
    ExpectExactRevert(data, bannerOnly);
    EXPECT_EQ(textsOf(1), (std::array<std::string, 3>{stored[0], "Qi", stored[2]}));

    // Several generals: texts are never written, whatever is given.
    SApplyGeneralEdits several(SGeneralRec{}, copy, {2, 3}, changed);
    several.Apply(data);
    EXPECT_FALSE(several.Changed(data));
    EXPECT_EQ(textsOf(2), texts2);
    EXPECT_EQ(textsOf(3), texts3);

    // A text longer than the file holds is never written, not even cut.
    const auto texts1 = textsOf(1);
    // Texts are judged one by one. Text 0, "A", fits and is written, while the 50-byte text 2
    // keeps its old bytes.
    SApplyGeneralEdits tooLong(SGeneralRec{}, copy, {1}, SChangedTexts{"A", "B", std::string(50, 'x')});
    ExpectExactRevert(data, tooLong);
    EXPECT_EQ(textsOf(1)[0], "A");
    EXPECT_EQ(textsOf(1)[2], texts1[2]);
    EXPECT_TRUE(FitsStoredText(std::string(49, 'x')));
    EXPECT_FALSE(FitsStoredText(std::string(50, 'x')));
}

TEST(AddGeneral, AppendsTheNextNumberedGeneralAndRevertsCountAndRecord)
{
    SDemoFile demo("generals.sav");
    SSaveData& data = demo.data;
    // The file starts at 40 generals, so the new one is number 41.
    ASSERT_EQ(data.generalTable.count, 40);

    SAddGeneral add;
    EXPECT_EQ(add.Text(), "增加武将");
    EXPECT_TRUE(add.ChangesRows());
    ExpectExactRevert(data, add);
    EXPECT_TRUE(add.Changed(data));
    EXPECT_EQ(data.generalTable.count, 41);
    EXPECT_EQ(data.generalTable.records[41].id, 41);
    // A record with no text is shown as 未知 followed by its id.
    EXPECT_EQ(GbkToUtf8(GetDisplayName(data, 41, NAME_GENERAL)), "未知41");
    add.Revert(data);
    EXPECT_EQ(data.generalTable.count, 40);
}

TEST(AddGeneral, NumbersARecordNeverReadAndStopsAt99)
{
    SSaveData data;
    fixtures::BuildSmallGenerals(data, 5);
    // Record 6 exists but carries id 0, so the added general takes his number from the count, not
    // from what record 6 holds.
    ASSERT_EQ(data.generalTable.records[6].id, 0);

    SAddGeneral add;
    ExpectExactRevert(data, add);
    EXPECT_EQ(data.generalTable.count, 6);
    EXPECT_EQ(data.generalTable.FindRecord(6).id, 6);
    add.Revert(data);
    EXPECT_EQ(data.generalTable.count, 5);
    // Revert clears the index-map entry for id 6 as well as restoring the count.
    EXPECT_EQ(data.generalTable.indexMap[6], 0) << "the map entry goes back too";

    // Example: the 5 generals left after the revert plus 94 adds reach 99.
    for (int i = 0; i < 94; ++i) {
        SAddGeneral more;
        more.Apply(data);
        ASSERT_TRUE(more.Changed(data));
    }
    ASSERT_EQ(data.generalTable.count, 99);
    const fixtures::Bytes full = fixtures::Serialize(data);
    // A hundredth general is refused, with no change and the same bytes.
    SAddGeneral oneTooMany;
    oneTooMany.Apply(data);
    EXPECT_FALSE(oneTooMany.Changed(data));
    EXPECT_EQ(fixtures::Serialize(data), full);
}
