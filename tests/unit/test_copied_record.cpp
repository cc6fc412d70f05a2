// SPDX-License-Identifier: GPL-3.0-or-later
// A copied city or general on its way through the system clipboard: it arrives as it left, and a
// payload cut short, damaged or of another format is no copy at all.

#include <gtest/gtest.h>

#include <zlib.h>

#include "edits/CopiedRecord.h"
#include "tables/NameTables.h"

namespace {

SCopiedGeneral SampleGeneral()
{
    SCopiedGeneral general;
    for (size_t i = 0; i < general.words.size(); ++i)
        general.words[i] = static_cast<int32_t>(i * 1000003u) - 5;
    general.texts = {"子龙", "赵", "赵云"};
    general.equipment = std::array<int32_t, 4>{2, 17, 0, 305};
    general.origin = {FILE_KIND_SAVE, true};
    return general;
}

// A payload with its version number replaced and its checksum made right again.
std::string WithVersion(std::string payload, uint8_t version)
{
    payload[8] = static_cast<char>(version);
    payload.resize(payload.size() - 4);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(payload.data()), static_cast<uInt>(payload.size()));
    for (int shift = 0; shift < 32; shift += 8)
        payload += static_cast<char>((crc >> shift) & 0xFF);
    return payload;
}

}  // namespace

TEST(CopiedRecord, ArrivesAsItLeft)
{
    const SCopiedGeneral general = SampleGeneral();
    const auto read = DecodeCopiedGeneral(EncodeCopiedGeneral(general));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->words, general.words);
    EXPECT_EQ(read->texts, general.texts);
    EXPECT_EQ(read->equipment, general.equipment);
    EXPECT_EQ(read->origin.fileKind, FILE_KIND_SAVE);
    EXPECT_TRUE(read->origin.traditional);

    SCopiedGeneral custom = general;
    custom.equipment.reset();
    custom.origin = {FILE_KIND_GENERALS, false};
    const auto readCustom = DecodeCopiedGeneral(EncodeCopiedGeneral(custom));
    ASSERT_TRUE(readCustom);
    EXPECT_FALSE(readCustom->equipment);
    EXPECT_EQ(readCustom->origin.fileKind, FILE_KIND_GENERALS);

    SCopiedCity city;
    city.values = {100000, 80, -3, 2147483647, 0, 12345};
    const auto readCity = DecodeCopiedCity(EncodeCopiedCity(city));
    ASSERT_TRUE(readCity);
    EXPECT_EQ(readCity->values, city.values);
}

// Every shorter payload, every payload with one byte changed or one byte more, another format
// version, the other record kind, and texts that are no UTF-8 or too long: none reads.
TEST(CopiedRecord, AnythingButAWholePayloadIsRefused)
{
    const std::string general = EncodeCopiedGeneral(SampleGeneral());
    const std::string city = EncodeCopiedCity(SCopiedCity{});
    for (size_t length = 0; length < general.size(); ++length)
        EXPECT_FALSE(DecodeCopiedGeneral(std::string_view(general).substr(0, length))) << length;
    for (size_t at = 0; at < general.size(); ++at) {
        std::string damaged = general;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x20);
        EXPECT_FALSE(DecodeCopiedGeneral(damaged)) << at;
    }
    EXPECT_FALSE(DecodeCopiedGeneral(general + '\0'));
    EXPECT_TRUE(DecodeCopiedGeneral(WithVersion(general, 1)));
    EXPECT_FALSE(DecodeCopiedGeneral(WithVersion(general, 2)));
    EXPECT_FALSE(DecodeCopiedGeneral(city));
    EXPECT_FALSE(DecodeCopiedCity(general));
    for (size_t length = 0; length < city.size(); ++length)
        EXPECT_FALSE(DecodeCopiedCity(std::string_view(city).substr(0, length))) << length;

    SCopiedGeneral broken = SampleGeneral();
    broken.texts[2] = "\xE8\xB5";  // a character cut in half
    EXPECT_FALSE(DecodeCopiedGeneral(EncodeCopiedGeneral(broken)));
}

// Into the clipboards a paste reads: the words as they were; the names stored in the target's
// code page (a character it lacks leaves that text empty: a paste keeps the target's texts);
// equipment kinds only when the copy carries them.
TEST(CopiedRecord, TakenIntoTheClipboardsOfTheTargetFile)
{
    SGeneralRec source;
    for (int word = 0; word < generalword::kCopiedWords; ++word)
        source.SetWord(word, word * 7 - 100);
    source.texts = {Utf8ToGbk("子龙"), Utf8ToGbk("赵"), Utf8ToGbk("赵云")};
    SNameTables tables;
    SFileContext context;
    context.nameTables = &tables;
    const SCopiedGeneral copied = CopiedGeneral(source, {1, 0, 42, 0}, context);
    EXPECT_EQ(copied.texts[2], "赵云");
    ASSERT_TRUE(copied.equipment);

    SGeneralRec clipboard;
    SGeneralRec mask;
    mask.things = {9, 9, 9};
    TakeCopiedGeneral(copied, false, clipboard, mask);
    EXPECT_TRUE(std::equal(source.data, source.data + 4 * generalword::kCopiedWords, clipboard.data));
    EXPECT_EQ(clipboard.texts, source.texts);
    EXPECT_EQ(mask.thingCount, 1);
    EXPECT_EQ(mask.things, (std::array<int32_t, 3>{0, 42, 0}));

    TakeCopiedGeneral(copied, true, clipboard, mask);  // the Traditional edition stores Big5
    EXPECT_EQ(clipboard.texts[2], StoreTypedText("趙雲", true).bytes);
    EXPECT_NE(clipboard.texts[2], source.texts[2]);

    SCopiedGeneral fromCustom = copied;
    fromCustom.equipment.reset();
    fromCustom.texts[0] = "𠀀";  // in neither code page
    mask.things = {9, 8, 7};
    TakeCopiedGeneral(fromCustom, false, clipboard, mask);
    EXPECT_EQ(clipboard.texts[0], "");
    EXPECT_EQ(mask.things, (std::array<int32_t, 3>{9, 8, 7}));

    context.fileKind = FILE_KIND_GENERALS;
    EXPECT_FALSE(CopiedGeneral(source, {1, 0, 42, 0}, context).equipment);
}
