// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the Qt-free code: as written without a translator (tarnedit-cli's), through the
// one the editor installs otherwise, with their values put in where the text says.

#include <gtest/gtest.h>

#include "edits/StepName.h"
#include "savedata/UiText.h"

namespace {

// Marks what it translated: "[Context|source|count]".
std::string Bracketed(const char* context, const char* source, int count)
{
    return std::string("[") + context + "|" + source + "|" + std::to_string(count) + "]";
}

// Installs the bracketing translator while it lives.
struct SBracketing {
    SBracketing() { SetUiTextTranslator(&Bracketed); }
    ~SBracketing() { SetUiTextTranslator(nullptr); }
};

}  // namespace

TEST(UiText, FillsEachValueOnceWhereTheTextSays)
{
    EXPECT_EQ(FillText("行 %1 / 列 %2", {"5", "君主"}), "行 5 / 列 君主");
    EXPECT_EQ(FillText("%2 before %1", {"a", "b"}), "b before a");
    EXPECT_EQ(FillText("%1 and %2", {"%2", "x"}), "%2 and x");  // a value is never filled in again
    EXPECT_EQ(FillText("%1 of %3", {"a"}), "a of %3");          // no value: left as written
    EXPECT_EQ(FillText("100% sure, %n", {"a"}), "100% sure, %n");
}

TEST(UiText, StaysAsWrittenWithoutATranslatorAndGoesThroughOne)
{
    EXPECT_EQ(UiText("FileIO", "没有权限"), "没有权限");
    EXPECT_EQ(UiCountText("EditSteps", "修改 %n 座城市，%n 座", 12), "修改 12 座城市，12 座");
    const SStepName step(UI_COUNT("EditSteps", "修改 %n 座城市"), 3);
    const SStepName given("粘贴武将");
    EXPECT_EQ(step.Text(), "修改 3 座城市");

    const SBracketing bracketing;
    EXPECT_EQ(UiText("FileIO", "没有权限"), "[FileIO|没有权限|-1]");
    EXPECT_EQ(UiCountText("EditSteps", "修改 %n 座城市", 12), "[EditSteps|修改 %n 座城市|12]");
    // A step's name follows the translator of the moment; a name given as text does not.
    EXPECT_EQ(step.Text(), "[EditSteps|修改 %n 座城市|3]");
    EXPECT_EQ(given.Text(), "粘贴武将");
}
