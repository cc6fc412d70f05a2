// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small save and custom-general files built in code: a few records of every kind, an item prefix
// and a tail that opens with a block of custom general names. Record ids are unique across
// sections (except team and item 70000), so tests can find any record header in the bytes.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "savedata/SaveData.h"
#include "savedata/SaveWriter.h"

namespace fixtures {

using Bytes = std::vector<uint8_t>;

constexpr size_t kSaveHeadLength = 3300;
constexpr int32_t kSaveNationCount = 3;
constexpr size_t kGeneralsHeadLength = 2048;

// GBK texts.
inline const std::string kZhangSan = "\xD5\xC5\xC8\xFD";          // 张三
inline const std::string kZi = "\xD7\xD6";                        // 字
inline const std::string kQiHao = "\xC6\xEC\xBA\xC5";             // 旗号
inline const std::string kXingMing = "\xD0\xD5\xC3\xFB";          // 姓名
inline const std::string kLongName(19, 'N');                      // the longest custom name

inline void AppendInt32(Bytes& out, int32_t value)
{
    uint8_t bytes[4];
    WriteInt32LE(bytes, value);
    out.insert(out.end(), bytes, bytes + 4);
}

inline void AppendHeader(Bytes& out, int32_t count)
{
    out.insert(out.end(), {'M', 'a', 'r', 'k', 0, 0, 0, 0, 0});
    AppendInt32(out, count);
}

inline void AppendRecordHeader(Bytes& out, int32_t id)
{
    AppendInt32(out, static_cast<int16_t>(id & 0xFFFF));
    out.insert(out.end(), {'M', 'a', 'r', 'k', 0});
    AppendInt32(out, id);
}

inline int32_t GetInt32(const Bytes& bytes, size_t offset) { return ReadInt32LE(bytes.data() + offset); }
inline void PutInt32(Bytes& bytes, size_t offset, int32_t value) { WriteInt32LE(bytes.data() + offset, value); }

// Offset of the first canonical record header with this id at or after `from`; npos if none.
inline size_t FindRecordHeader(const Bytes& bytes, int32_t id, size_t from = 0)
{
    Bytes header;
    AppendRecordHeader(header, id);
    const auto it = std::search(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(), header.begin(),
                                header.end());
    return it == bytes.end() ? std::string::npos : static_cast<size_t>(it - bytes.begin());
}

struct SCustomName {
    int32_t id;
    std::string text;
};

// A tail block of custom general names as the game stores it.
inline Bytes CustomNameBlock(const std::vector<SCustomName>& names)
{
    Bytes out;
    AppendHeader(out, static_cast<int32_t>(names.size()));
    int32_t recordId = 90;
    for (const SCustomName& name : names) {
        AppendRecordHeader(out, recordId++);
        AppendInt32(out, name.id);
        AppendInt32(out, static_cast<int32_t>(name.text.size()));
        out.insert(out.end(), name.text.begin(), name.text.end());
    }
    return out;
}

inline const std::vector<SCustomName> kTailNames = {{200003, kZhangSan}, {200499, kLongName}, {200010, ""}};

// Deterministic block bytes that never spell "Mark".
inline void FillBlock(SItem& rec, uint32_t seed)
{
    for (size_t i = 0; i < rec.BlockSize(); ++i) {
        const auto byte = static_cast<uint8_t>(seed * 37 + i * 11);
        rec.data[i] = byte == 'M' ? 'N' : byte;
    }
}

// The bytes before the nation section: the nation count at 3156 and two "Mark"s that the
// nation search has to pass over (one with the wrong count byte, one without its record tag).
inline Bytes SaveHead()
{
    Bytes head(kSaveHeadLength);
    for (size_t i = 0; i < head.size(); ++i) {
        const auto byte = static_cast<uint8_t>(i * 13 + 5);
        head[i] = byte == 'M' ? 'N' : byte;
    }
    head[512] = 0;
    PutInt32(head, 3156, kSaveNationCount);
    auto putMark = [&](size_t at) { std::memcpy(head.data() + at, "Mark", 4); };
    putMark(3170);
    head[3170 + 9] = 5;
    putMark(3170 + 17);
    putMark(3200);
    head[3200 + 9] = kSaveNationCount;
    head[3200 + 17] = 'X';
    return head;
}

template <class Table>
auto& AddRecord(Table& table, int32_t id)
{
    ++table.count;
    auto& rec = table.records[static_cast<size_t>(table.count)];
    rec.id = id;
    const size_t key = static_cast<uint32_t>(id) & 0xFFFFu;
    if (key < table.MapLength())
        table.indexMap[key] = static_cast<uint16_t>(table.count);
    return rec;
}

// Nations 1, 2, 7; cities 21 to 23; generals 11, 12, 13, 1999; teams 31, 32, 70000; army corps
// 41, 999; item prefix records 61, 62; items 51 to 54, 70000, 151, 152; custom names 200003,
// 200499 (19 bytes) and 200010 (empty) in the tail.
inline void BuildSmallSave(SSaveData& data)
{
    data.context.fileKind = FILE_KIND_SAVE;
    data.head = SaveHead();

    data.nationTable.ResetTable(3);
    data.nationTable.count = 0;
    auto& n1 = AddRecord(data.nationTable, 1);
    n1.cities = {21, 22};
    n1.fields = {41};
    n1.things = {151, 152};
    AddRecord(data.nationTable, 2).cities = {23};
    AddRecord(data.nationTable, 7);
    for (int i = 1; i <= 3; ++i) {
        FillBlock(data.nationTable.records[i], 100 + i);
        data.nationTable.records[i].SetWord(4, 10 + i);
    }

    data.cityTable.ResetTable(3);
    data.cityTable.count = 0;
    auto& c21 = AddRecord(data.cityTable, 21);
    c21.lists[0] = {31, 32};
    c21.lists[1] = {12};
    c21.lists[3] = {5001, 5002, 5003};
    AddRecord(data.cityTable, 22).lists[0] = {70000};
    AddRecord(data.cityTable, 23).lists[4] = {-1};
    for (int i = 1; i <= 3; ++i)
        FillBlock(data.cityTable.records[i], 200 + i);

    data.generalTable.ResetTable();
    data.generalTable.count = 0;
    auto& g11 = AddRecord(data.generalTable, 11);
    g11.thingCount = 2;
    g11.things = {51, 52, 0};
    AddRecord(data.generalTable, 12);
    auto& g13 = AddRecord(data.generalTable, 13);
    g13.thingCount = 3;
    g13.things = {53, 54, 70000};
    AddRecord(data.generalTable, 1999);
    for (int i = 1; i <= 4; ++i)
        FillBlock(data.generalTable.records[i], 300 + i);

    data.teamTable.ResetTable(3);
    data.teamTable.count = 0;
    auto& t31 = AddRecord(data.teamTable, 31);
    t31.memberCount = 2;
    t31.members = {11, 12, 0, 0, 0};
    AddRecord(data.teamTable, 32);
    auto& t70000 = AddRecord(data.teamTable, 70000);
    t70000.memberCount = 5;
    t70000.members = {13, 1999, 11, 12, 13};
    for (int i = 1; i <= 3; ++i)
        FillBlock(data.teamTable.records[i], 400 + i);

    data.fieldTable.ResetTable(2);
    data.fieldTable.count = 0;
    AddRecord(data.fieldTable, 41).lists[0] = {32};
    AddRecord(data.fieldTable, 999).lists[1] = {9, 9};
    for (int i = 1; i <= 2; ++i)
        FillBlock(data.fieldTable.records[i], 500 + i);

    SThingTable& things = data.thingTable;
    things.thingPrefix.clear();
    AppendHeader(things.thingPrefix, 2);
    AppendRecordHeader(things.thingPrefix, 61);
    AppendInt32(things.thingPrefix, 77);
    AppendRecordHeader(things.thingPrefix, 62);
    AppendInt32(things.thingPrefix, 88);
    things.ResetTable(SThingTable::kCapacity);
    things.count = 0;
    struct SThingSpec {
        int32_t id;
        int16_t ownerKind;
        int16_t kind;
        int32_t ownerId;
    };
    for (const SThingSpec& spec : {SThingSpec{51, 2, 10, 11}, SThingSpec{52, 2, 11, 11}, SThingSpec{53, 2, 12, 13},
                                   SThingSpec{54, 2, 13, 13}, SThingSpec{70000, 2, 14, 13},
                                   SThingSpec{151, 1, 20, 1}, SThingSpec{152, -1, 0x7FFF, 1}}) {
        SThingRec& rec = AddRecord(things, spec.id);
        rec.ownerKind = spec.ownerKind;
        rec.kind = spec.kind;
        rec.ownerId = spec.ownerId;
    }
    things.maxThingId = 70000 & 0xFFFF;

    data.tail = CustomNameBlock(kTailNames);
    const char trailer[] = "tail bytes carried through";
    data.tail.insert(data.tail.end(), trailer, trailer + sizeof trailer);
}

// A custom-general file: the 2048-byte head (byte 512 is 1) and `count` generals numbered from
// `firstId` with their three texts (general 2 has empty texts, general 3 a 49-byte name).
inline void BuildSmallGenerals(SSaveData& data, int32_t count = 5, int32_t firstId = 1)
{
    data.context.fileKind = FILE_KIND_GENERALS;
    data.head.assign(kGeneralsHeadLength, 0);
    for (size_t i = 0; i < data.head.size(); ++i)
        data.head[i] = static_cast<uint8_t>(i * 7 + 3);
    data.head[512] = 1;

    data.generalTable.ResetTable();
    data.generalTable.count = 0;
    for (int32_t i = 0; i < count; ++i) {
        SGeneralRec& rec = AddRecord(data.generalTable, firstId + i);
        FillBlock(rec, 600 + static_cast<uint32_t>(i));
        if (i != 1)
            rec.texts = {kZi, kQiHao, kXingMing + std::to_string(i)};
        if (i == 2)
            rec.texts[2] = std::string(47, 'a') + kZhangSan.substr(0, 2);
        if (i == 3) {
            rec.thingCount = 1;
            rec.things = {7, 0, 0};
        }
    }
}

// The file image as the document would save it.
inline Bytes Serialize(const SSaveData& data) { return SerializeSave(data); }

inline Bytes SmallSaveBytes()
{
    SSaveData data;
    BuildSmallSave(data);
    return Serialize(data);
}

inline Bytes SmallGeneralsBytes(int32_t count = 5, int32_t firstId = 1)
{
    SSaveData data;
    BuildSmallGenerals(data, count, firstId);
    return Serialize(data);
}

}  // namespace fixtures
