// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/GeneralPage.h"

#include <bit>
#include <limits>

#include "savedata/Accessors.h"
#include "savedata/GeneralLayout.h"
#include "savedata/UiText.h"

namespace {

constexpr int kColumnCount = 26;
constexpr int kNameColumn = 1, kRulerColumn = 2, kStatusColumn = 3, kMeritColumn = 14, kLevelColumn = 15,
              kTitleColumn = 21, kSpecialAttackColumn = 22, kWeaponColumn = 23;

// Block words shown as plain numbers, by column (-1: not such a column).
namespace gw = generalword;
constexpr int kNumberWords[kColumnCount] = {
    -1, -1, -1, -1,                                                               // id, name, ruler, status
    gw::kStrength, gw::kIntelligence, gw::kHp, gw::kMaxHp, gw::kSp, gw::kMaxSp,   // 4 ... 9
    gw::kRighteousness, gw::kAffinity, gw::kMorale, gw::kLoyalty,                 // 10 ... 13
    -1, -1,                                                                       // merit, level
    gw::kInitialHp, gw::kInitialSp, gw::kIsEvent, gw::kPortrait, gw::kModel,      // 16 ... 20
    -1, -1, -1, -1, -1};                                                          // title ... tool

// Name category of the columns that show a name (0: a number column).
constexpr int32_t kNameCategories[kColumnCount] = {
    0, NAME_GENERAL, NAME_GENERAL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NAME_LEVEL, 0, 0, 0, 0, 0,
    NAME_TITLE, NAME_SUPER_ATK, NAME_THING, NAME_THING, NAME_THING};

}  // namespace

int32_t TruncatedMerit(int32_t word)
{
    const float merit = std::bit_cast<float>(word);
    if (!(merit > -2147483904.0f && merit < 2147483648.0f))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(merit);
}

SGeneralPage::SGeneralPage()
    : SRecordPage({{UI_TEXT_NOOP("Columns", "编号"), 45},
                   {UI_TEXT_NOOP("Columns", "姓名"), 95},
                   {UI_TEXT_NOOP("Columns", "君主"), 88},
                   {UI_TEXT_NOOP("Columns", "状态2"), 58},
                   {UI_TEXT_NOOP("Columns", "武力"), 45},
                   {UI_TEXT_NOOP("Columns", "智力"), 45},
                   {UI_TEXT_NOOP("Columns", "体力"), 45},
                   {UI_TEXT_NOOP("Columns", "最大体力"), 58},
                   {UI_TEXT_NOOP("Columns", "技力"), 45},
                   {UI_TEXT_NOOP("Columns", "最大技力"), 58},
                   {UI_TEXT_NOOP("Columns", "义理"), 45},
                   {UI_TEXT_NOOP("Columns", "相性"), 45},
                   {UI_TEXT_NOOP("Columns", "士气"), 45},
                   {UI_TEXT_NOOP("Columns", "忠诚"), 45},
                   {UI_TEXT_NOOP("Columns", "功勋"), 58},
                   {UI_TEXT_NOOP("Columns", "等级"), 58},
                   {UI_TEXT_NOOP("Columns", "初始体力"), 45},
                   {UI_TEXT_NOOP("Columns", "初始技力"), 45},
                   {"isEvent", 55},
                   {UI_TEXT_NOOP("Columns", "头像"), 65},
                   {UI_TEXT_NOOP("Columns", "造型"), 78},
                   {UI_TEXT_NOOP("Columns", "官爵"), 78},
                   {UI_TEXT_NOOP("Columns", "专用必杀"), 88},
                   {UI_TEXT_NOOP("Columns", "武器"), 88},
                   {UI_TEXT_NOOP("Columns", "坐骑"), 88},
                   {UI_TEXT_NOOP("Columns", "道具"), 88}},
                  kPopupSave)
{
}

void SGeneralPage::BuildItemList()
{
    BuildRowsFrom(data_ ? &data_->generalTable : nullptr);
    SetPopupNumber(data_ && data_->context.fileKind == FILE_KIND_GENERALS ? kPopupGenerals : kPopupSave);
}

int32_t SGeneralPage::ValueOf(const SGeneralRec& general, int column) const
{
    if (column < 0 || column >= kColumnCount)
        return 0;
    if (kNumberWords[column] >= 0)
        return general.Word(kNumberWords[column]);
    switch (column) {
    case 0:
    case kNameColumn:
        return LowSigned16(general.id);
    case kRulerColumn:
        return GetRulerOf(*data_, general.id, OWNER_GENERAL);
    case kStatusColumn:
        return LowSigned16(GeneralStatus(general));
    case kMeritColumn:
        return TruncatedMerit(general.Word(gw::kMerit));
    case kLevelColumn:
        return general.Word(gw::kExperience);
    case kTitleColumn:
        return LowSigned16(general.Word(gw::kTitle));
    case kSpecialAttackColumn:
        return general.Word(gw::kSuperAttack);
    default: {  // 23 ... 25: the kinds in the weapon, mount and tool slots; none in a custom-general file
        int32_t kinds[4] = {0, 0, 0, 0};
        GetEquipmentKinds(data_->generalTable, general.id, kinds, data_->context.nameTables);
        return kinds[column - kWeaponColumn + 1];
    }
    }
}

std::string SGeneralPage::CellText(int row, int column)
{
    const SGeneralRec* general = RowRecord(row);
    if (!general || column < 0 || column >= kColumnCount)
        return {};
    const int32_t category = kNameCategories[column];
    if (category == 0)
        return FormatNumber(ValueOf(*general, column));
    return GetDisplayName(*data_, ValueOf(*general, column), category);
}

SColumnSource SGeneralPage::ColumnSource(int column) const
{
    if (column < 0 || column >= kColumnCount)
        return {};
    if (kNumberWords[column] >= 0)
        return {true, EColumnEdit::Word, kNumberWords[column]};
    if (column == kMeritColumn)
        return {true, EColumnEdit::FloatWord, gw::kMerit};
    if (column == kNameColumn) {
        // A custom-general file keeps the name in the record; a save takes it from its name tables.
        if (data_ && data_->context.fileKind == FILE_KIND_GENERALS)
            return {false, EColumnEdit::GeneralText, generaltext::kFullName};
        return {false, EColumnEdit::StoredName};
    }
    // 编号, the status and the level (a number, or a text for an unknown one) are numbers, as CellText
    // shows them; the ruler, title, special attack and equipment are names.
    return {kNameCategories[column] == 0 || column == kLevelColumn, EColumnEdit::Computed};
}

int32_t SGeneralPage::SortKey(int row, int column)
{
    const SGeneralRec* general = RowRecord(row);
    return general ? ValueOf(*general, column) : 0;
}
