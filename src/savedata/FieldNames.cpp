#include "savedata/FieldNames.h"

#include "savedata/CityLayout.h"
#include "savedata/FieldLayout.h"
#include "savedata/NationLayout.h"
#include "savedata/SaveData.h"
#include "savedata/TeamLayout.h"

namespace {

// 功勋 is a float; 头像 is shown and kept unsigned.
constexpr SWordName kGeneralWords[] = {
    {0, "武力"},     {1, "智力"},       {2, "体力"},     {3, "最大体力"},   {4, "技力"},     {5, "最大技力"},
    {6, "义理"},     {7, "相性"},       {8, "士气"},     {9, "isEvent"},    {12, "性别"},    {13, "种族"},
    {18, "忠诚"},    {20, "功勋", kWholeFloatValues}, {21, "经验"},    {25, "当前兵种"},  {26, "士兵数"},
    {176, "剑"},     {177, "扇"},       {178, "刀"},     {179, "枪"},       {180, "弓"},     {181, "专用必杀"},
    {185, "官爵"},   {196, "胜场"},     {197, "败场"},   {202, "头像", kUInt32Values}, {203, "造型"},
    {205, "姓名编号"}, {213, "初始体力"}, {214, "初始技力"}, {245, "位置"},   {246, "状态"},
};

// Experience with soldier type t lives in word 27 + t, t = 1 to 98.
constexpr int kFirstSoldierExperienceWord = 28;
constexpr int kLastSoldierExperienceWord = 125;
// Bytes 504 to 687: the learned-ability bit sets.
constexpr int kFirstBitSetWord = 126;
constexpr int kLastBitSetWord = 171;

template <size_t N>
const SWordName* Find(const SWordName (&table)[N], int word)
{
    for (const SWordName& entry : table)
        if (entry.word == word)
            return &entry;
    return nullptr;
}

const SWordName* FindNamed(BlockKind kind, int word)
{
    switch (kind) {
    case BlockKind::Nation: return Find(kNationWordNames, word);
    case BlockKind::City: return Find(kCityWordNames, word);
    case BlockKind::General: return Find(kGeneralWords, word);
    case BlockKind::Team: return Find(kTeamWordNames, word);
    case BlockKind::Field: return Find(kFieldWordNames, word);
    }
    return nullptr;
}

bool IsSoldierExperienceWord(BlockKind kind, int word)
{
    return kind == BlockKind::General && word >= kFirstSoldierExperienceWord && word <= kLastSoldierExperienceWord;
}

}  // namespace

bool IsBitSetWord(BlockKind kind, int word)
{
    return kind == BlockKind::General && word >= kFirstBitSetWord && word <= kLastBitSetWord;
}

std::string BlockWordName(BlockKind kind, int word)
{
    if (const SWordName* named = FindNamed(kind, word))
        return named->name;
    if (IsSoldierExperienceWord(kind, word))
        return "兵种经验" + std::to_string(word - 27);
    if (IsBitSetWord(kind, word))
        return "word " + std::to_string(word);
    return {};
}

SValueRange BlockWordRange(BlockKind kind, int word)
{
    if (const SWordName* named = FindNamed(kind, word))
        return named->values;
    return IsSoldierExperienceWord(kind, word) ? kInt32Values : kAnyWordValues;
}

bool IsFloatWord(BlockKind kind, int word) { return kind == BlockKind::General && word == kMeritWord; }

int BlockWordCount(BlockKind kind)
{
    size_t bytes = 0;
    switch (kind) {
    case BlockKind::Nation: bytes = SNationRec::kBlockSize; break;
    case BlockKind::City: bytes = SCityRec::kBlockSize; break;
    case BlockKind::General: bytes = SGeneralRec::kBlockSize; break;
    case BlockKind::Team: bytes = STeamRec::kBlockSize; break;
    case BlockKind::Field: bytes = SFieldRec::kBlockSize; break;
    }
    return static_cast<int>(bytes / 4);
}

std::optional<int> FindBlockWord(BlockKind kind, std::string_view name)
{
    // Every name comes from BlockWordName, so a name means exactly the word it is printed for.
    for (int word = 0; word < BlockWordCount(kind); ++word)
        if (BlockWordName(kind, word) == name)
            return word;
    return std::nullopt;
}

std::optional<int> FindGeneralText(std::string_view name)
{
    for (int i = 0; i < 3; ++i)
        if (name == kGeneralTextNames[i])
            return i;
    return std::nullopt;
}
