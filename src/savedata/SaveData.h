// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole content of one opened file: six record tables plus the bytes the editor keeps
// verbatim (head, item prefix, tail). Records keep their game data as fixed byte blocks.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "savedata/IndexMap.h"
#include "savedata/RecordArray.h"

class SNameTables;

constexpr int32_t FILE_KIND_SAVE = 7;
constexpr int32_t FILE_KIND_GENERALS = 1;

// What the records of one file need to know of the file they belong to. Each SSaveData holds its
// own and its tables point at it, so that the reader, the writer, the accessors and the pages
// follow the file they are handed and two files can be open at once (the document and the file
// generals are imported from).
struct SFileContext {
    // The kind the reader found; custom-general mode (FILE_KIND_GENERALS) switches off nations,
    // cities, teams, army corps and items, and the writer writes the generals' texts.
    int32_t fileKind = FILE_KIND_SAVE;
    // Where names, levels and item categories come from, with their Traditional switch; never owned.
    SNameTables* nameTables = nullptr;
};

constexpr uint32_t kMarkTag = 0x6B72614D;  // "Mark" read as a little-endian int32

inline int32_t ReadInt32LE(const uint8_t* p)
{
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

inline void WriteInt32LE(uint8_t* p, int32_t value)
{
    const auto v = static_cast<uint32_t>(value);
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

using SIntList = std::vector<int32_t>;

// Common head of nation, city, general, team and army-corps records. The block itself lives
// inside the record (SBlockItem), so that a table of records is one allocation.
struct SItem {
    int32_t id = 0;
    uint8_t* data = nullptr;  // view of the record's own block; never owns

    size_t BlockSize() const { return blockSize_; }
    // Word i of the block: the little-endian int32 at byte 4i.
    int32_t Word(int i) const { return ReadInt32LE(data + 4 * static_cast<ptrdiff_t>(i)); }
    void SetWord(int i, int32_t value) { WriteInt32LE(data + 4 * static_cast<ptrdiff_t>(i), value); }

protected:
    explicit SItem(size_t blockSize) : blockSize_(blockSize) {}
    // The record that holds the block points `data` at its own copy of it.
    SItem(const SItem&) = default;
    // Copies the id only, so assigning a record to itself is harmless.
    SItem& operator=(const SItem& other)  // NOLINT(bugprone-unhandled-self-assignment)
    {
        id = other.id;
        return *this;
    }

private:
    size_t blockSize_;
};

// A record head with its fixed block of N bytes.
template <size_t N>
struct SBlockItem : SItem {
    static constexpr size_t kBlockSize = N;
    std::array<uint8_t, N + 1> buffer{};  // the block plus one spare byte, zero-filled at creation

    SBlockItem() : SItem(N) { data = buffer.data(); }
    SBlockItem(const SBlockItem& other) : SItem(other), buffer(other.buffer) { data = buffer.data(); }
    SBlockItem& operator=(const SBlockItem& other)
    {
        SItem::operator=(other);
        buffer = other.buffer;
        return *this;
    }
};

struct SNationRec : SBlockItem<148> {
    SIntList things;  // item instances in the treasury
    SIntList cities;
    SIntList fields;  // army corps
};

struct SCityRec : SBlockItem<880> {
    // 0: teams, 1: captives, 2: unemployed generals, 3 and 4: carried through.
    std::array<SIntList, 5> lists;
};

struct SGeneralRec : SBlockItem<996> {
    static constexpr int kMaxThings = 3;
    int32_t thingCount = 0;
    std::array<int32_t, kMaxThings> things{};
    std::array<std::string, 3> texts;  // 字, 旗号, 姓名 (custom-general files only)
};

struct STeamRec : SBlockItem<84> {
    static constexpr int kMaxMembers = 5;
    int32_t memberCount = 0;
    std::array<int32_t, kMaxMembers> members{};
};

struct SFieldRec : SBlockItem<176> {
    std::array<SIntList, 2> lists;  // 0: teams, 1: carried through
};

// An item instance; no head and no block.
struct SThingRec {
    int16_t ownerKind = 0;
    int16_t kind = 0;
    int32_t ownerId = 0;
    int32_t id = 0;
};

struct SThingCount {
    int32_t kind = 0;
    int32_t count = 0;
};

template <class Rec>
struct SRecordTable {
    uint32_t tag = kMarkTag;
    int32_t capacity = 0;
    int32_t count = 0;
    SIndexMap indexMap;
    SRecordArray<Rec> records;       // capacity + 1; record 0 is the blank default

    explicit SRecordTable(size_t mapLength) : indexMap(mapLength), records(1) {}

    size_t MapLength() const { return indexMap.size(); }

    // Destroys every record and makes n + 1 default records, of which `inUse` + 1 are expected to
    // be written; n 0 also empties the table.
    void ResetTable(int32_t n, int32_t inUse = INT32_MAX)
    {
        records.assign(static_cast<size_t>(n) + 1, static_cast<size_t>(std::min(n, inUse)) + 1);
        capacity = n;
        if (n == 0)
            count = 0;
    }

    // The record with this id, or record 0 when no record has it (also for ids whose low
    // 16 bits lie beyond this kind's map).
    Rec& FindRecord(int32_t id) { return records[IndexOf(id)]; }
    const Rec& FindRecord(int32_t id) const { return records[IndexOf(id)]; }

    size_t IndexOf(int32_t id) const
    {
        const size_t key = static_cast<uint32_t>(id) & 0xFFFFu;
        if (key >= indexMap.size())
            return 0;
        const size_t index = indexMap[key];
        return index < records.size() ? index : 0;
    }
};

struct SThingTable : SRecordTable<SThingRec> {
    static constexpr int32_t kCapacity = 64000;
    static constexpr size_t kMapLength = 65535;
    SThingTable() : SRecordTable(kMapLength) {}

    const SFileContext* context = nullptr;  // the file's, set by SSaveData

    std::vector<uint8_t> thingPrefix;  // kept bytes in front of the item section (13 + 17 K)
    uint32_t maxThingId = 0;           // largest item id seen or issued, as unsigned 16 bits

    // Creates an item instance carried by ownerId (owner kind 2); returns its id or -1.
    int32_t AddThing(int32_t ownerId, int32_t kind);
};

struct SGeneralTable : SRecordTable<SGeneralRec> {
    static constexpr int32_t kCapacity = 2000;
    static constexpr size_t kMapLength = 2000;
    SGeneralTable() : SRecordTable(kMapLength) {}
    // Always 2001 default records, capacity 2000.
    void ResetTable(int32_t inUse = kCapacity) { SRecordTable::ResetTable(kCapacity, inUse); }

    SThingTable* thingTable = nullptr;      // reaches the instances generals carry
    const SFileContext* context = nullptr;  // the file's, set by SSaveData
};

struct SSaveData {
    static constexpr size_t kNationMapLength = 100;
    static constexpr size_t kCityMapLength = 400;
    static constexpr size_t kTeamMapLength = 60000;
    static constexpr size_t kFieldMapLength = 1000;
    static constexpr size_t kTreasuryEntries = 1000;

    SSaveData() { LinkTables(); }
    SSaveData(const SSaveData&) = delete;
    SSaveData& operator=(const SSaveData&) = delete;

    // Exchanges everything read from a file (tables, kept bytes, file kind) with `other`; the
    // name tables stay with each object. The reader parses into a fresh object and swaps only
    // when the whole file was read.
    void SwapContents(SSaveData& other);

    SFileContext context;

    SRecordTable<SNationRec> nationTable{kNationMapLength};
    SGeneralTable generalTable;
    SThingTable thingTable;
    SRecordTable<STeamRec> teamTable{kTeamMapLength};
    SRecordTable<SFieldRec> fieldTable{kFieldMapLength};
    SRecordTable<SCityRec> cityTable{kCityMapLength};
    // 1000 entries once CountTreasuryItems ran: counted from the records, not part of the file, so
    // that an item page that only reads the data may refresh them.
    mutable std::vector<SThingCount> treasuryCounts;
    std::vector<uint8_t> head;                // headLength = head.size()
    std::vector<uint8_t> tail;                // tailLength = tail.size()

private:
    // Points the tables at the item table and the context of this object.
    void LinkTables();
};
