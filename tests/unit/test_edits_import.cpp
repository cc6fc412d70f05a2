// SPDX-License-Identifier: GPL-3.0-or-later
// The import of generals into a custom-general file: how many fit, in which order, how they are
// named, that the source file is read with its own tables, and that the import reverts exactly.

#include <gtest/gtest.h>

#include "DemoData.h"
#include "edits/ImportGenerals.h"
#include "savedata/Accessors.h"

namespace {


// A custom-general file of `count` generals as the document reads it (records 1 … 100 carry
// ids 1 … 100).
void ReadGeneralsFile(SSaveData& data, int32_t count)
{
    // Read with the import flag false, so the bytes become the open file.
    const fixtures::Bytes bytes = fixtures::SmallGeneralsBytes(count);
    ASSERT_TRUE(ReadSaveBytes(data, bytes.data(), bytes.size(), false));
}

// The source, read in import mode while a custom-general file is open.
void ReadSource(SSaveData& data, const fixtures::Bytes& bytes)
{
    // With the flag true, the bytes are read as an import source.
    ASSERT_TRUE(ReadSaveBytes(data, bytes.data(), bytes.size(), true));
}

std::vector<int32_t> Words(const SGeneralRec& general, int first, int last)
{
    // Words first to last, both ends included.
    std::vector<int32_t> words;
    for (int w = first; w <= last; ++w)
        words.push_back(general.Word(w));
    return words;
}

// The Traditional switch on for the open file and the one imported from, for a scope.
class SwitchGuard {
public:
    // Both switches go on together, and the destructor turns both off whatever they were before,
    // so the conversion lasts only for the guard's scope.
    SwitchGuard(SNameTables& open, SNameTables& source) : open_(open), source_(source)
    {
        open_.traditional = source_.traditional = true;
    }
    ~SwitchGuard() { open_.traditional = source_.traditional = false; }

private:
    SNameTables& open_;
    SNameTables& source_;
};

}  // namespace

TEST(ImportGenerals, AppendsInRowOrderUpTo99Generals)
{
    struct SCase {
        int32_t targetCount;
        std::vector<int32_t> ids;
        std::vector<int32_t> taken;  // source ids that arrive, in order
    };
    // With 97 generals there is room for 2, so of 4, 2, 5, 1, 3 only 4 and 2 arrive, in the order
    // given. An empty file takes all three ids, a full 99 takes none, and an empty id list with 98
    // takes none.
    const SCase cases[] = {
        {97, {4, 2, 5, 1, 3}, {4, 2}},
        {0, {5, 3, 1}, {5, 3, 1}},
        {99, {1, 2}, {}},
        {98, {}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.targetCount);
        SSaveData target;
        ReadGeneralsFile(target, c.targetCount);
        SSaveData source;
        ReadSource(source, fixtures::SmallGeneralsBytes(5));
        // Kept to compare against when nothing is taken.
        const fixtures::Bytes before = fixtures::Serialize(target);

        SImportGenerals import(target, source, c.ids);
        // The text counts the generals taken, not the ids given: "导入 2 名武将" for the first case.
        EXPECT_EQ(import.Text(), "导入 " + std::to_string(c.taken.size()) + " 名武将");
        EXPECT_TRUE(import.ChangesRows());
        ExpectExactRevert(target, import);
        // Taking nothing must mean no change and the same serialized bytes.
        EXPECT_EQ(import.Changed(target), !c.taken.empty());
        if (c.taken.empty()) {
            EXPECT_EQ(fixtures::Serialize(target), before);
            continue;
        }

        const int32_t added = static_cast<int32_t>(c.taken.size());
        ASSERT_EQ(target.generalTable.count, c.targetCount + added);
        for (int32_t i = 0; i < added; ++i) {
            // New ids follow the target's count: starting from 97, they are 98 and 99.
            const int32_t newId = c.targetCount + 1 + i;
            const SGeneralRec& general = target.generalTable.FindRecord(newId);
            const SGeneralRec& from = source.generalTable.FindRecord(c.taken[static_cast<size_t>(i)]);
            EXPECT_EQ(general.id, newId);
            // Words 0 to 244 come from the source; words 245 to 248 and the carried items are zero
            // in the new record.
            EXPECT_EQ(Words(general, 0, 244), Words(from, 0, 244));
            EXPECT_EQ(Words(general, 245, 248), std::vector<int32_t>(4, 0)) << "the target keeps its own";
            EXPECT_EQ(general.thingCount, 0) << "the target keeps its own carried items";
            EXPECT_EQ(general.texts[0], from.texts[0]);
        }
    }
}

TEST(ImportGenerals, NamesComeFromTheSourceAndTheBannerIsTheFirstCharacter)
{
    SSaveData target;
    ReadGeneralsFile(target, 10);
    SSaveData source;
    ReadSource(source, fixtures::SmallGeneralsBytes(5));

    // Source general 2 has empty texts: he is named "未知2" by his id.
    SImportGenerals import(target, source, {1, 2});
    ExpectExactRevert(target, import);
    // The target holds 10 generals, so the two imports become 11 and 12.
    const SGeneralRec& first = target.generalTable.FindRecord(11);
    // The name is the source general's text 2, and the banner is its first two bytes, one GBK
    // character.
    EXPECT_EQ(first.texts[2], fixtures::kXingMing + "0");
    EXPECT_EQ(first.texts[1], fixtures::kXingMing.substr(0, 2));
    const SGeneralRec& second = target.generalTable.FindRecord(12);
    EXPECT_EQ(second.texts[2], "\xCE\xB4\xD6\xAA" "2");  // 未知2
    EXPECT_EQ(second.texts[1], "\xCE\xB4");
    // Text 0 stays empty for a source general whose texts are empty.
    EXPECT_EQ(second.texts[0], "");
}

TEST(ImportGenerals, SaveSourceIsNamedFromItsOwnTablesAndConvertedForStorage)
{
    SDemoFile open("generals.sav");
    ASSERT_EQ(open.data.context.fileKind, FILE_KIND_GENERALS);
    // The source is read with its own tables from the tables directory, apart from the open file's
    // tables.
    SImportSource source(SDemoData::TablesDir());
    ASSERT_TRUE(source.Read(SDemoData::File("demo.sav")));
    EXPECT_EQ(open.data.context.fileKind, FILE_KIND_GENERALS) << "import mode leaves the open file's kind";
    EXPECT_EQ(source.data.context.fileKind, FILE_KIND_SAVE);

    SGeneralTable& generals = source.data.generalTable;
    // Word 205 picks the name. 7 names general 1 from generalNameTxt[7], and 200003 names general
    // 2 from customGeneralNames[3], as the last checks show.
    generals.records[1].SetWord(205, 7);
    generals.records[2].SetWord(205, 200003);  // a player-made general named in the source's tail
    const std::string name7 = source.tables.generalNameTxt[7];
    const std::string custom3 = source.tables.customGeneralNames[3];
    ASSERT_FALSE(name7.empty());
    ASSERT_FALSE(custom3.empty());
    EXPECT_TRUE(open.tables.customGeneralNames[3].empty()) << "the open file's tables are not the source's";

    const int32_t count = open.data.generalTable.count;
    {
        // Inside the guard both switches are on. The stored name is the source's name converted by
        // the open file's tables, and the banner is the first two bytes of that.
        SwitchGuard traditional(open.tables, source.tables);
        SImportGenerals import(open.data, source.data, {generals.records[1].id, generals.records[2].id});
        ExpectExactRevert(open.data, import);
        const SGeneralRec& named = open.data.generalTable.FindRecord(count + 1);
        const std::string stored = open.tables.ToTraditional(name7);
        EXPECT_NE(stored, name7) << "converted to Big5";
        EXPECT_EQ(named.texts[2], stored);
        EXPECT_EQ(named.texts[1], stored.substr(0, 2));
        import.Revert(open.data);
    }
    // After the guard both switches are off, and the import stores the names as the source shows
    // them.
    SImportGenerals plain(open.data, source.data, {generals.records[1].id, generals.records[2].id});
    plain.Apply(open.data);
    EXPECT_EQ(open.data.generalTable.FindRecord(count + 1).texts[2], name7) << "switch off: stored as shown";
    EXPECT_EQ(open.data.generalTable.FindRecord(count + 2).texts[2], custom3);
}

TEST(ImportGenerals, LongNamesAreCutAtACharacterBoundary)
{
    // The first GBK character of 张三, two bytes long.
    const std::string zhang = fixtures::kZhangSan.substr(0, 2);
    struct SCase {
        std::string name;
        std::string stored;
        std::string banner;
    };
    // Stored names hold at most 49 bytes. 47 a's plus the four bytes of 张三 make 51, cut to 47 + 2
    // = 49. With 48 a's, 48 + 2 = 50 is too long, so only the a's stay. The banner is at most two
    // bytes of whole characters, so a + 张 gives just a.
    const SCase cases[] = {
        {std::string(47, 'a') + fixtures::kZhangSan, std::string(47, 'a') + zhang, "aa"},  // 51 bytes -> 49
        {std::string(48, 'a') + fixtures::kZhangSan, std::string(48, 'a'), "aa"},  // never half a character
        {std::string(60, 'b'), std::string(49, 'b'), "bb"},
        {fixtures::kZhangSan, fixtures::kZhangSan, zhang},
        {"a" + zhang, "a" + zhang, "a"},  // the banner keeps whole characters too
    };
    SNameTables tables;
    SSaveData source;
    // The tables are attached to the source's context, so setting generalNameTxt[7] names source
    // general 1, whose word 205 is set to 7 each round.
    source.context.nameTables = &tables;
    ReadSource(source, fixtures::SmallSaveBytes());
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        SSaveData target;
        // Each round gets a fresh one-general target, so the import always becomes general 2.
        ReadGeneralsFile(target, 1);
        tables.generalNameTxt[7] = c.name;
        source.generalTable.records[1].SetWord(205, 7);
        SImportGenerals import(target, source, {source.generalTable.records[1].id});
        import.Apply(target);
        const SGeneralRec& general = target.generalTable.FindRecord(2);
        EXPECT_EQ(general.texts[2], c.stored);
        EXPECT_EQ(general.texts[1], c.banner);
    }
}

TEST(ImportGenerals, RejectedSourceImportsNothing)
{
    SCliSandbox box;
    fixtures::Bytes damaged = fixtures::SmallGeneralsBytes(5);
    // Cutting the last 7 bytes leaves a file the reader refuses. The second path is never written,
    // so reading it fails too.
    damaged.resize(damaged.size() - 7);
    const std::string path = box.Path("damaged.sav").string();
    WriteFileBytes(path, damaged);

    SSaveData target;
    ReadGeneralsFile(target, 3);
    for (const std::string& file : {path, box.Path("missing.sav").string()}) {
        SImportSource source(box.TablesDir().string());
        SReadError error;
        // A failed read gives a message in messageZh and leaves the general table empty.
        EXPECT_FALSE(source.Read(file, &error));
        EXPECT_FALSE(error.messageZh.empty());
        EXPECT_EQ(source.data.generalTable.count, 0);
        SImportGenerals import(target, source.data, {1, 2, 3});
        // With no generals in the source, the import takes none and leaves the target's kind as it
        // was.
        EXPECT_EQ(import.Count(), 0u);
        import.Apply(target);
        EXPECT_FALSE(import.Changed(target));
        EXPECT_EQ(target.context.fileKind, FILE_KIND_GENERALS);
    }
}
