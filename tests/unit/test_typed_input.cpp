// SPDX-License-Identifier: GPL-3.0-or-later
// What the user types into the editor's boxes and names, before any edit is made of it: a name
// holds no control characters, not only blanks, and only characters its file's code page holds,
// within 49 bytes; a value box holds digits within its field's range. Each refusal says what is
// wrong.

#include <gtest/gtest.h>

#include "savedata/FieldNames.h"
#include "savedata/NameText.h"
#include "tables/NameTables.h"

namespace {

// "张" is 3 bytes in UTF-8 but 2 in GBK. Repeat("张", 24) + "a" therefore stores 49 bytes and
// passes, while 25 repeats store 50 and are refused.
std::string Repeat(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

TEST(CheckNameText, RefusesWhatTheFileCannotKeepAndNamesTheCharacter)
{
    // character is the code point the problem is about, and is 0 when there is none, which also
    // covers NUL. stored is checked only when the name is accepted. message need only appear
    // somewhere in the full refusal text.
    struct SCase {
        std::string what, utf8;
        bool traditional;
        ENameProblem problem;
        char32_t character;
        std::string stored;  // for None
        std::string message;
    };
    // Checks run in a fixed order. A TAB among spaces is reported as a control character, not as
    // blanks only. Kept full-width spaces are stored as GBK A1 A1.
    const SCase cases[] = {
        {"GBK", "张三丰", false, ENameProblem::None, 0, "\xD5\xC5\xC8\xFD\xB7\xE1", ""},
        {"empty", "", false, ENameProblem::None, 0, "", ""},
        {"Big5, Traditional form", "刘备", true, ENameProblem::None, 0, "\xBC\x42\xB3\xC6", ""},
        {"49 bytes", Repeat("张", 24) + "a", false, ENameProblem::None, 0, Repeat("\xD5\xC5", 24) + "a", ""},
        {"TAB", "a\tb", false, ENameProblem::ControlCharacter, U'\t', "", "姓名中有制表符（U+0009）"},
        {"LF", "a\n", false, ENameProblem::ControlCharacter, U'\n', "", "换行符（U+000A）"},
        {"CR", "\r", true, ENameProblem::ControlCharacter, U'\r', "", "回车符（U+000D）"},
        {"NUL", std::string(1, '\0'), false, ENameProblem::ControlCharacter, 0, "", "U+0000"},
        {"DEL", "x\x7F", false, ENameProblem::ControlCharacter, 0x7F, "", "U+007F"},
        {"not in GBK", "张\xF0\x9F\x98\x80", false, ENameProblem::Unstorable, 0x1F600, "",
         "姓名中的字符“\xF0\x9F\x98\x80”（U+1F600）无法保存：文件使用的 GBK 编码"},
        {"in GBK, not in Big5", "王堃", true, ENameProblem::Unstorable, 0x5803, "", "Big5 编码"},
        {"50 bytes", Repeat("张", 25), false, ENameProblem::TooLong, 0, "", "保存后占 50 字节，最多只能 49 字节"},
        {"not UTF-8", "\xD5\xC5", false, ENameProblem::NotUtf8, 0, "", "不是有效的文字"},
        // A name of blanks alone reads as none; blanks beside other characters are kept as typed.
        {"one space", " ", false, ENameProblem::OnlyBlanks, 0, "", "姓名只有空格，看上去是空的"},
        {"spaces", "   ", true, ENameProblem::OnlyBlanks, 0, "", "姓名只有空格"},
        {"full-width spaces", "\u3000\u3000", false, ENameProblem::OnlyBlanks, 0, "", "姓名只有空格"},
        {"blanks of several kinds", " \u3000\u00A0\u2003", false, ENameProblem::OnlyBlanks, 0, "", "只有空格"},
        {"spaces around and inside", " 张 三\u3000", false, ENameProblem::None, 0, " \xD5\xC5 \xC8\xFD\xA1\xA1", ""},
        {"a TAB among spaces", " \t ", false, ENameProblem::ControlCharacter, U'\t', "", "制表符"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SNameCheck check = CheckNameText(c.utf8, c.traditional);
        EXPECT_EQ(check.problem, c.problem);
        EXPECT_EQ(check.character, c.character);
        const std::string message = NameProblemText(check, "姓名");
        if (c.problem == ENameProblem::None) {
            EXPECT_EQ(check.stored, c.stored);
            EXPECT_EQ(message, "");
        } else {
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
            // Utf8ToGbk marks unmappable characters with '?', so the refusal must show the
            // offending character in UTF-8 rather than through the storage conversion.
            EXPECT_EQ(message.find('?'), std::string::npos) << message;
        }
    }
}

// The storage form is the one ToTraditional gives for what GBK holds: a name typed into the
// Traditional edition's file is stored as before.
TEST(CheckNameText, StoresWhatTheStorageConversionStores)
{
    SNameTables tables;
    // Without the Traditional switch, ToTraditional would return the GBK bytes unchanged and the
    // comparison would prove nothing.
    tables.traditional = true;
    for (const char* name : {"钟会", "诸葛亮", "张三丰", "Zhao Yun 1"})
        EXPECT_EQ(CheckNameText(name, true).stored, tables.ToTraditional(Utf8ToGbk(name))) << name;
}

TEST(CheckTypedValue, DigitsWithinTheRangeOnly)
{
    // The typed box accepts only digits, so even a signed int32 field offers 0 to 2147483647, and
    // "-5" counts as not digits.
    const SValueRange int32Box = BoxRange(kInt32Values);
    struct SCase {
        std::string text;
        SValueRange range;
        EValueProblem problem;
        int64_t value;
        std::string message;
    };
    const SCase cases[] = {
        {"0", int32Box, EValueProblem::None, 0, ""},
        {"2147483647", int32Box, EValueProblem::None, 2147483647, ""},
        {"007", int32Box, EValueProblem::None, 7, ""},
        {"2147483648", int32Box, EValueProblem::OutOfRange, 0, "金钱：2147483648 超出了这一项能保存的范围。请输入 0 到 2147483647"},
        {"99999999999", int32Box, EValueProblem::OutOfRange, 0, "99999999999 超出"},
        {"99999999999999999999999", int32Box, EValueProblem::OutOfRange, 0, "请输入 0 到 2147483647"},
        {"2147483648", BoxRange(kNonNegativeInt32Values), EValueProblem::OutOfRange, 0, "请输入 0 到 2147483647"},
        {"16777217", BoxRange(kWholeFloatValues), EValueProblem::OutOfRange, 0, "请输入 0 到 16777216"},
        {"abc", int32Box, EValueProblem::NotDigits, 0, "金钱：“abc”不是数字"},
        {"-5", int32Box, EValueProblem::NotDigits, 0, "“-5”不是数字"},
        {" 5", int32Box, EValueProblem::NotDigits, 0, "不是数字"},
        {"", int32Box, EValueProblem::Empty, 0, "金钱没有数值。请输入 0 到 2147483647 之间的整数。"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.text);
        const SValueCheck check = CheckTypedValue(c.text, c.range);
        EXPECT_EQ(check.problem, c.problem);
        const std::string message = TypedValueProblemText(check, "金钱", c.text, c.range);
        if (c.problem == EValueProblem::None) {
            EXPECT_EQ(check.value, c.value);
        }
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        // A message is produced exactly when there is a problem. The parsed value is compared only
        // for accepted input.
        EXPECT_EQ(message.empty(), c.problem == EValueProblem::None);
    }
}

// Each result is the range of the raw 32-bit word at that byte offset in the block, as the field
// is read.
TEST(BlockWordRange, EachFieldHoldsWhatTheGameReadsItAs)
{
    EXPECT_EQ(BlockWordRange(BlockKind::City, 136).max, INT32_MAX);  // 金钱
    EXPECT_EQ(BlockWordRange(BlockKind::City, 136).min, INT32_MIN);
    EXPECT_EQ(BlockWordRange(BlockKind::General, 202).max, INT32_MAX);  // 头像: never negative, shown signed
    EXPECT_EQ(BlockWordRange(BlockKind::General, 202).min, 0);
    EXPECT_EQ(BlockWordRange(BlockKind::General, 20).max, 16777216);   // 功勋, a float
    EXPECT_EQ(BlockWordRange(BlockKind::General, 28 + 40).max, INT32_MAX);  // 兵种经验41
    // A bit-set word takes any 32 bits, so its range spans both the signed minimum and the
    // unsigned maximum.
    EXPECT_EQ(BlockWordRange(BlockKind::General, 130).max, UINT32_MAX);  // a bit-set word: any 32 bits
    EXPECT_EQ(BlockWordRange(BlockKind::General, 130).min, INT32_MIN);
}

}  // namespace
