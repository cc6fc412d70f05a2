// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/SaveReader.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "savedata/FileIO.h"
#include "savedata/FormatText.h"
#include "savedata/SaveData.h"
#include "savedata/SaveFormat.h"
#include "savedata/UiText.h"

using namespace saveformat;

namespace {

// A section or field name in English and in marked Chinese; the error messages below put both into
// their two texts.
struct SPartName {
    const char* en;
    const char* zh;  // marked for translation, translated where a message names it
};

// Translates the marked Chinese name when a message is built.
std::string Zh(const SPartName& name) { return UiText("SaveReader", name.zh); }

std::string Number(uint64_t value) { return std::to_string(value); }
constexpr SPartName kNationPart{"nation", UI_TEXT_NOOP("SaveReader", "国家")};
constexpr SPartName kCityPart{"city", UI_TEXT_NOOP("SaveReader", "城市")};
constexpr SPartName kGeneralPart{"general", UI_TEXT_NOOP("SaveReader", "武将")};
constexpr SPartName kTeamPart{"team", UI_TEXT_NOOP("SaveReader", "队伍")};
constexpr SPartName kFieldPart{"army corps", UI_TEXT_NOOP("SaveReader", "军团")};
constexpr SPartName kPrefixPart{"item prefix", UI_TEXT_NOOP("SaveReader", "物品前缀")};
constexpr SPartName kThingPart{"item", UI_TEXT_NOOP("SaveReader", "物品")};
constexpr SPartName kNamePart{"custom-name", UI_TEXT_NOOP("SaveReader", "自定义武将名")};

constexpr SPartName kRecordCount{"record count", UI_TEXT_NOOP("SaveReader", "记录数")};
constexpr SPartName kRecordId{"record id", UI_TEXT_NOOP("SaveReader", "记录编号")};
constexpr SPartName kListLength{"list length", UI_TEXT_NOOP("SaveReader", "列表长度")};
constexpr SPartName kCarriedCount{"carried-item count", UI_TEXT_NOOP("SaveReader", "携带物品数")};
constexpr SPartName kMemberCount{"member count", UI_TEXT_NOOP("SaveReader", "成员数")};
constexpr SPartName kTextLength{"text length", UI_TEXT_NOOP("SaveReader", "文字长度")};
constexpr SPartName kNameId{"name id", UI_TEXT_NOOP("SaveReader", "名字编号")};
constexpr SPartName kNameLength{"name length", UI_TEXT_NOOP("SaveReader", "名字长度")};

// Fills the error only when one was passed, and returns false in every case, so callers can write
// return Reject(...).
bool Reject(SReadError* error, std::string message, std::string messageZh)
{
    if (error) {
        error->message = std::move(message);
        error->messageZh = std::move(messageZh);
    }
    return false;
}

bool Truncated(SReadError* error, const SPartName& part, size_t offset)
{
    // The offset is where the section or value started, not where the data ran out.
    return Reject(error, FormatText("truncated inside the %s section at offset %zu", part.en, offset),
                  FillText(UiText("SaveReader", "文件在%1部分的偏移 %2 处被截断"), {Zh(part), Number(offset)}));
}

bool OutOfRange(SReadError* error, const SPartName& part, const SPartName& what, int64_t value, size_t offset)
{
    return Reject(error,
                  FormatText("%s %lld out of range in the %s section at offset %zu", what.en,
                             static_cast<long long>(value), part.en, offset),
                  FillText(UiText("SaveReader", "%1部分偏移 %2 处的%3 %4 超出范围"),
                           {Zh(part), Number(offset), Zh(what), std::to_string(value)}));
}

// Compares four bytes at p without a bound, so callers must make sure p + 4 lies inside the image.
bool IsMark(const uint8_t* p) { return std::memcmp(p, kMark, sizeof kMark) == 0; }

// Calls visit(p) for every offset p in [from, last] holding an 'M', in order, until visit returns
// false. visit may move p forward (it is passed by reference); the scan goes on after it.
template <class Visit>
void ScanForM(const uint8_t* bytes, size_t from, size_t last, Visit visit)
{
    size_t p = from;
    while (p <= last) {
        // Searches the bytes from p through last inclusive, which is last - p + 1 bytes.
        const void* hit = std::memchr(bytes + p, 'M', last - p + 1);
        if (!hit)
            return;
        p = static_cast<size_t>(static_cast<const uint8_t*>(hit) - bytes);
        if (!visit(p))
            return;
        // Resumes one byte past p; if visit moved p forward, the bytes it skipped are not scanned
        // again.
        ++p;
    }
}

// The nation section: the first offset from 3156 on with "Mark", the nation count as a signed
// byte at +9, and the first record's "Mark" at +17, all inside the file.
bool FindNationSection(const uint8_t* bytes, size_t length, int32_t nationCount, size_t& found)
{
    // A count above 127 can never equal the signed byte it is compared with. The length check
    // makes last = length - 21 valid, and every tested p has bytes up to p + 20 for the second
    // "Mark". For example, length 3177 tests only offset 3156.
    if (nationCount > INT8_MAX || length < kNationCountOffset + kHeaderPairWindow)
        return false;
    bool ok = false;
    ScanForM(bytes, kNationCountOffset, length - kHeaderPairWindow, [&](size_t& p) {
        if (IsMark(bytes + p) && static_cast<int8_t>(bytes[p + kHeaderValueOffset]) == nationCount &&
            IsMark(bytes + p + kHeaderSize + kRecordTagOffset)) {
            found = p;
            ok = true;
            // Stops the scan at the first offset that matches.
            return false;
        }
        return true;
    });
    return ok;
}

// Reads the sections of one file image front to back. Every access is checked against the end
// of the image before it is made; the first failure fills the error and stops the parse.
class SSaveParser {
public:
    // start is the file offset of the first section to read; each Read call advances the position
    // past what it consumed.
    SSaveParser(const uint8_t* bytes, size_t length, size_t start, SReadError* error)
        : bytes_(bytes), length_(length), pos_(start), error_(error)
    {
    }

    size_t Position() const { return pos_; }

    bool ReadNations(SRecordTable<SNationRec>& table)
    {
        // Three int lists precede the 148-byte block, in the file order cities, army corps, items.
        // The minimum record is 13 * 4 + 148 = 200 bytes.
        return ReadTable(kNationPart, table, 3, [&](SNationRec& rec) {
            return ReadIntList(kNationPart, rec.cities) && ReadIntList(kNationPart, rec.fields) &&
                   ReadIntList(kNationPart, rec.things);
        });
    }

    bool ReadCities(SRecordTable<SCityRec>& table)
    {
        // The five city lists come in index order before the 880-byte block; the minimum record is
        // 13 * 6 + 880 = 958 bytes.
        return ReadTable(kCityPart, table, 5, [&](SCityRec& rec) {
            for (SIntList& list : rec.lists)
                if (!ReadIntList(kCityPart, list))
                    return false;
            return true;
        });
    }

    bool ReadTeams(SRecordTable<STeamRec>& table)
    {
        return ReadTable(kTeamPart, table, 1, [&](STeamRec& rec) {
            // The member count is limited to 5, the size of the members array.
            return ReadFixedList(kTeamPart, kMemberCount, rec.memberCount, rec.members);
        });
    }

    bool ReadFields(SRecordTable<SFieldRec>& table)
    {
        // The minimum record is 13 * 3 + 176 = 215 bytes.
        return ReadTable(kFieldPart, table, 2, [&](SFieldRec& rec) {
            return ReadIntList(kFieldPart, rec.lists[0]) && ReadIntList(kFieldPart, rec.lists[1]);
        });
    }

    // documentKind: the kind whose custom-general mode renumbers records 1 to 100.
    bool ReadGenerals(SGeneralTable& table, bool withTexts, int32_t documentKind)
    {
        // Record header, carried-item head and the 996-byte block make 1022 bytes. Custom-general
        // files add three 9-byte text heads, giving 1049 bytes.
        const size_t minRecord = kHeaderSize * 2 + SGeneralRec::kBlockSize + (withTexts ? 3 * kTextHeaderSize : 0);
        int32_t count = 0;
        if (!ReadSectionCount(kGeneralPart, SGeneralTable::kCapacity, minRecord, count))
            return false;
        // Goes through SGeneralTable::ResetTable, so the table holds 2001 records with capacity
        // 2000 whatever the count.
        table.ResetTable(count);
        const bool ok = ReadRecords(kGeneralPart, table, count, [&](SGeneralRec& rec) {
            // Per record: the carried-item list, then the block, then in custom-general files the
            // three texts.
            if (!ReadFixedList(kGeneralPart, kCarriedCount, rec.thingCount, rec.things) ||
                !ReadBlock(kGeneralPart, rec))
                return false;
            if (withTexts)
                for (std::string& text : rec.texts)
                    if (!ReadText(kGeneralPart, text))
                        return false;
            return true;
        });
        if (!ok)
            return false;
        if (documentKind == FILE_KIND_GENERALS) {
            // Gives records 1 to 100 ids 1 to 100 and maps those keys to themselves, even past
            // count; this works because the table holds 2001 records. Map entries made from the
            // ids read stay in place.
            for (int32_t i = 1; i <= 100; ++i) {
                table.records[static_cast<size_t>(i)].id = i;
                table.indexMap[static_cast<size_t>(i)] = static_cast<uint16_t>(i);
            }
        }
        return true;
    }

    bool ReadThings(SThingTable& table)
    {
        // The prefix is a header whose count gives 17-byte records; the whole prefix, header
        // included, is kept verbatim in thingPrefix.
        const size_t prefixStart = pos_;
        int32_t prefixCount = 0;
        if (!ReadHeaderValue(kPrefixPart, kRecordCount, INT32_MAX, prefixCount))
            return false;
        // Computed in 64 bits, so a count up to INT32_MAX cannot overflow the product.
        const uint64_t recordsLength = kItemPrefixRecordSize * static_cast<uint64_t>(prefixCount);
        // pos_ never exceeds length_, so the subtraction cannot wrap.
        if (recordsLength > length_ - pos_)
            return Truncated(error_, kPrefixPart, prefixStart);
        pos_ += recordsLength;
        table.thingPrefix.assign(bytes_ + prefixStart, bytes_ + pos_);

        int32_t count = 0;
        if (!ReadSectionCount(kThingPart, SThingTable::kCapacity, kItemRecordSize, count))
            return false;
        // Makes all 64000 slots so AddThing has free records; only count + 1 are expected to be
        // written.
        table.ResetTable(SThingTable::kCapacity, count);
        // The map and the largest id are rebuilt from this file's records alone.
        table.indexMap.Clear();
        table.maxThingId = 0;
        // ReadSectionCount made sure that all `count` records are inside the image.
        for (int32_t i = 1; i <= count; ++i, pos_ += kItemRecordSize) {
            const uint8_t* p = bytes_ + pos_;
            const int32_t id = ReadInt32LE(p + kHeaderValueOffset);
            const uint32_t key = static_cast<uint32_t>(id) & 0xFFFFu;
            // Only key 65535 fails here, since the map has 65535 entries.
            if (key >= table.MapLength())
                return OutOfRange(error_, kThingPart, kRecordId, id, pos_ + kHeaderValueOffset);
            SThingRec& rec = table.records[static_cast<size_t>(i)];
            rec.id = id;
            rec.ownerId = ReadInt32LE(p + kItemOwnerIdOffset);
            rec.ownerKind = static_cast<int16_t>(ReadInt32LE(p + kItemOwnerKindOffset));
            rec.kind = static_cast<int16_t>(ReadInt32LE(p + kItemKindOffset));
            table.indexMap[key] = static_cast<uint16_t>(i);
            // AddThing issues ids after this value.
            table.maxThingId = std::max(table.maxThingId, key);
        }
        table.count = count;
        return true;
    }

private:
    bool Need(size_t n, const SPartName& part)
    {
        // Compares against the remaining length instead of computing pos_ + n, which cannot
        // overflow. pos_ stays within the image because every move is preceded by a check.
        return n <= length_ - pos_ || Truncated(error_, part, pos_);
    }

    // Unchecked read; callers call Need first.
    int32_t IntAt(size_t offset) const { return ReadInt32LE(bytes_ + offset); }

    // The int32 at byte 9 of a 13-byte header (a count, a list length), which must lie in
    // [0, maxValue]; moves past the header.
    bool ReadHeaderValue(const SPartName& part, const SPartName& what, int32_t maxValue, int32_t& value)
    {
        if (!Need(kHeaderSize, part))
            return false;
        value = IntAt(pos_ + kHeaderValueOffset);
        // Negative stored values fail here as well as values above the limit.
        if (value < 0 || value > maxValue)
            return OutOfRange(error_, part, what, value, pos_ + kHeaderValueOffset);
        pos_ += kHeaderSize;
        return true;
    }

    // Section header. The count must lie in [0, maxCount], and `count` records of at least
    // `minRecord` bytes must fit in the rest of the image (so that a damaged count cannot make
    // the reader allocate for records that are not there).
    bool ReadSectionCount(const SPartName& part, int32_t maxCount, size_t minRecord, int32_t& count)
    {
        const size_t start = pos_;
        if (!ReadHeaderValue(part, kRecordCount, maxCount, count))
            return false;
        // For example, 65535 cities at 958 bytes each need about 62.8 million bytes, and the read
        // fails if fewer remain. The product is taken in 64 bits.
        if (static_cast<uint64_t>(count) * minRecord > length_ - pos_)
            return Truncated(error_, part, start);
        return true;
    }

    // Nation, city, team and army-corps tables: as many records as the file holds.
    template <class Rec, class ReadLists>
    bool ReadTable(const SPartName& part, SRecordTable<Rec>& table, size_t listCount, ReadLists readLists)
    {
        // One header for the record, one head per list and the block. Lists may be empty, so this
        // is a lower bound.
        const size_t minRecord = kHeaderSize * (1 + listCount) + Rec::kBlockSize;
        int32_t count = 0;
        if (!ReadSectionCount(part, kMaxTableCount, minRecord, count))
            return false;
        // Makes count + 1 records with capacity count.
        table.ResetTable(count);
        return ReadRecords(part, table, count,
                           [&](Rec& rec) { return readLists(rec) && ReadBlock(part, rec); });
    }

    template <class Rec, class ReadBody>
    bool ReadRecords(const SPartName& part, SRecordTable<Rec>& table, int32_t count, ReadBody readBody)
    {
        // The map is filled only from the ids read below.
        table.indexMap.Clear();
        for (int32_t i = 1; i <= count; ++i) {
            Rec& rec = table.records[static_cast<size_t>(i)];
            if (!Need(kHeaderSize, part))
                return false;
            rec.id = IntAt(pos_ + kHeaderValueOffset);
            // Records are found by the low 16 bits of their id. Ids 5 and 65541 share key 5, and
            // the later record takes the key.
            const uint32_t key = static_cast<uint32_t>(rec.id) & 0xFFFFu;
            if (key >= table.MapLength())
                return OutOfRange(error_, part, kRecordId, rec.id, pos_ + kHeaderValueOffset);
            pos_ += kHeaderSize;
            // Indexes fit uint16 because counts are capped at 65535.
            table.indexMap[key] = static_cast<uint16_t>(i);
            if (!readBody(rec))
                return false;
        }
        table.count = count;
        return true;
    }

    // Int list head; leaves the position at its values, which are inside the image.
    bool ReadListLength(const SPartName& part, const SPartName& what, int32_t maxLength, int32_t& n)
    {
        // All n values must lie inside the image before any is read, so a damaged length fails
        // before the list is resized.
        return ReadHeaderValue(part, what, maxLength, n) && Need(4 * static_cast<size_t>(n), part);
    }

    bool ReadIntList(const SPartName& part, SIntList& list)
    {
        int32_t n = 0;
        if (!ReadListLength(part, kListLength, INT32_MAX, n))
            return false;
        list.resize(static_cast<size_t>(n));
        for (int32_t& value : list) {
            value = IntAt(pos_);
            pos_ += 4;
        }
        return true;
    }

    // A list stored in a fixed array (carried items, team members); slots after n stay 0.
    template <size_t N>
    bool ReadFixedList(const SPartName& part, const SPartName& what, int32_t& n, std::array<int32_t, N>& values)
    {
        // N caps the length, so a larger stored count fails as out of range instead of running
        // past the array.
        if (!ReadListLength(part, what, static_cast<int32_t>(N), n))
            return false;
        for (int32_t i = 0; i < n; ++i, pos_ += 4)
            values[static_cast<size_t>(i)] = IntAt(pos_);
        return true;
    }

    bool ReadBlock(const SPartName& part, SItem& rec)
    {
        // Copies exactly the block size into the record's own buffer; the spare byte is not
        // touched.
        const size_t size = rec.BlockSize();
        if (!Need(size, part))
            return false;
        std::memcpy(rec.data, bytes_ + pos_, size);
        pos_ += size;
        return true;
    }

    // A text is kept up to its first zero byte.
    bool ReadText(const SPartName& part, std::string& text)
    {
        if (!Need(kTextHeaderSize, part))
            return false;
        // The length is stored at byte 5 of the 9-byte head and must lie in 0 to 49.
        const int32_t length = IntAt(pos_ + kTextLengthOffset);
        if (length < 0 || length > kMaxTextLength)
            return OutOfRange(error_, part, kTextLength, length, pos_ + kTextLengthOffset);
        pos_ += kTextHeaderSize;
        if (!Need(static_cast<size_t>(length), part))
            return false;
        const auto* p = reinterpret_cast<const char*>(bytes_ + pos_);
        const void* zero = std::memchr(p, 0, static_cast<size_t>(length));
        // For example, with length 10 and bytes "Liu" followed by a zero, the text is "Liu", yet
        // the position still moves all 10 bytes.
        text.assign(p, zero ? static_cast<const char*>(zero) - p : length);
        pos_ += static_cast<size_t>(length);
        return true;
    }

    const uint8_t* bytes_;
    size_t length_;
    size_t pos_;
    SReadError* error_;
};

bool ParseGeneralsFile(SSaveData& fresh, const uint8_t* bytes, size_t length, int32_t documentKind,
                       SReadError* error)
{
    // The caller checked that the file holds at least 2048 + 13 bytes. The generals section starts
    // right after the kept head.
    fresh.head.assign(bytes, bytes + kGeneralsHeadLength);
    SSaveParser parser(bytes, length, kGeneralsHeadLength, error);
    return parser.ReadGenerals(fresh.generalTable, true, documentKind);
}

bool ParseSaveFile(SSaveData& fresh, SCustomNames& names, const uint8_t* bytes, size_t length,
                   size_t nationSection, int32_t documentKind, SReadError* error)
{
    // Everything before the nation section is kept verbatim as the head.
    fresh.head.assign(bytes, bytes + nationSection);
    SSaveParser parser(bytes, length, nationSection, error);
    // The sections must be read in this order, since each starts where the previous one ended. The
    // first failure stops the chain with its error.
    if (!parser.ReadNations(fresh.nationTable) || !parser.ReadCities(fresh.cityTable) ||
        !parser.ReadGenerals(fresh.generalTable, false, documentKind) || !parser.ReadTeams(fresh.teamTable) ||
        !parser.ReadFields(fresh.fieldTable) || !parser.ReadThings(fresh.thingTable))
        return false;
    const size_t tailStart = parser.Position();
    // Bytes after the item section are kept verbatim as the tail.
    fresh.tail.assign(bytes + tailStart, bytes + length);
    // Names are looked for in the kept tail; tailStart turns tail offsets into file offsets in
    // error messages.
    return ReadCustomNames(fresh.tail.data(), fresh.tail.size(), names, error, tailStart);
}

}  // namespace

// Scans the tail for a section header followed by a record header up to its "Mark". Each such
// block is read as a count and then records of a 21-byte head plus the name bytes. Returns true
// when no block is found. Later blocks overwrite names read from earlier ones.
bool ReadCustomNames(const uint8_t* tail, size_t length, SCustomNames& names, SReadError* error, size_t baseOffset)
{
    // Fewer than 21 bytes cannot hold the header pair the scan looks for.
    if (length < kHeaderPairWindow)
        return true;
    bool ok = true;
    ScanForM(tail, 0, length - kHeaderPairWindow, [&](size_t& p) {
        if (!IsMark(tail + p) || !IsMark(tail + p + kHeaderSize + kRecordTagOffset))
            return true;
        const int32_t n = ReadInt32LE(tail + p + kHeaderValueOffset);
        // Only negative counts fail here; a large count is bounded by the per-record length checks
        // below.
        if (n < 0) {
            ok = OutOfRange(error, kNamePart, kRecordCount, n, baseOffset + p + kHeaderValueOffset);
            return false;
        }
        p += kHeaderSize;
        for (int32_t i = 0; i < n; ++i) {
            // p never exceeds length here, so the subtraction cannot wrap.
            if (length - p < kCustomNameRecordHead) {
                ok = Truncated(error, kNamePart, baseOffset + p);
                return false;
            }
            const int32_t nameId = ReadInt32LE(tail + p + kCustomNameIdOffset);
            const int32_t nameLength = ReadInt32LE(tail + p + kCustomNameLengthOffset);
            if (nameId < kCustomNameIdBase)
                return false;  // the end of the names; the rest of the tail is not looked at
            // Valid ids are 200000 to 200499. For example, id 200007 fills names[7].
            if (nameId >= kCustomNameIdBase + kCustomNameCount) {
                ok = OutOfRange(error, kNamePart, kNameId, nameId, baseOffset + p + kCustomNameIdOffset);
                return false;
            }
            if (nameLength < 0 || nameLength > kMaxCustomNameLength) {
                ok = OutOfRange(error, kNamePart, kNameLength, nameLength, baseOffset + p + kCustomNameLengthOffset);
                return false;
            }
            // The 21-byte head fits by the check above; the name bytes must fit in what remains.
            if (static_cast<size_t>(nameLength) > length - p - kCustomNameRecordHead) {
                ok = Truncated(error, kNamePart, baseOffset + p);
                return false;
            }
            const auto* text = reinterpret_cast<const char*>(tail + p + kCustomNameRecordHead);
            const void* zero = std::memchr(text, 0, static_cast<size_t>(nameLength));
            // A name stops at its first zero byte, like the general texts.
            names[static_cast<size_t>(nameId - kCustomNameIdBase)].assign(
                text, zero ? static_cast<const char*>(zero) - text : nameLength);
            p += kCustomNameRecordHead + static_cast<size_t>(nameLength);
        }
        return true;  // p is the first byte after the block; the scan goes on at the byte after it
    });
    return ok;
}

bool ReadSaveBytes(SSaveData& data, const uint8_t* bytes, size_t length, bool importMode, SReadError* error,
                   int32_t documentKind)
{
    // Byte 512 must exist, because it decides the file kind.
    if (length < kMinFileLength)
        return Reject(error, FormatText("file too short: %zu bytes, at least %zu needed", length, kMinFileLength),
                      FillText(UiText("SaveReader", "文件太短：只有 %1 字节，至少需要 %2 字节"),
                               {Number(length), Number(kMinFileLength)}));

    // Any other value is read as a save file.
    const bool generalsFile = bytes[kFileKindOffset] == 1;
    const int32_t fileKind = generalsFile ? FILE_KIND_GENERALS : FILE_KIND_SAVE;
    // In import mode the renumbering of custom generals follows the document, not this file.
    if (!importMode)
        documentKind = fileKind;

    // Each file is parsed into a fresh object; data and the name tables change only once the whole
    // file has been read.
    SCustomNames names;  // staged; committed with the tables
    std::unique_ptr<SSaveData> fresh;
    if (generalsFile) {
        const size_t needed = kGeneralsHeadLength + kHeaderSize;
        if (length < needed)
            return Reject(error,
                          FormatText("custom-general file too short: %zu bytes, at least %zu needed", length, needed),
                          FillText(UiText("SaveReader", "自定义武将文件太短：只有 %1 字节，至少需要 %2 字节"),
                                   {Number(length), Number(needed)}));
        fresh = std::make_unique<SSaveData>();
        if (!ParseGeneralsFile(*fresh, bytes, length, documentKind, error))
            return false;
    } else {
        // The nation count, an int32 at 3156, must be inside the file.
        const size_t needed = kNationCountOffset + 4;
        if (length < needed)
            return Reject(error, FormatText("save file too short: %zu bytes, at least %zu needed", length, needed),
                          FillText(UiText("SaveReader", "存档文件太短：只有 %1 字节，至少需要 %2 字节"),
                                   {Number(length), Number(needed)}));
        const int32_t nationCount = ReadInt32LE(bytes + kNationCountOffset);
        // Zero or negative counts are rejected here. FindNationSection rejects counts above 127.
        if (nationCount <= 0)
            return Reject(error,
                          FormatText("nation count %d at offset %zu is not positive", nationCount, kNationCountOffset),
                          FillText(UiText("SaveReader", "偏移 %1 处的国家数 %2 不是正数"),
                                   {Number(kNationCountOffset), std::to_string(nationCount)}));
        size_t nationSection = 0;
        if (!FindNationSection(bytes, length, nationCount, nationSection))
            return Reject(
                error,
                FormatText("no nation section with %d nations found after offset %zu", nationCount, kNationCountOffset),
                FillText(UiText("SaveReader", "在偏移 %1 之后找不到含 %2 个国家的国家部分"),
                         {Number(kNationCountOffset), std::to_string(nationCount)}));
        // Starting from the current names means ids absent from the file keep their present names.
        if (data.context.nameTables)
            names = data.context.nameTables->customGeneralNames;
        fresh = std::make_unique<SSaveData>();
        if (!ParseSaveFile(*fresh, names, bytes, length, nationSection, documentKind, error))
            return false;
    }

    // Set before the swap, because SwapContents exchanges the file kind.
    fresh->context.fileKind = fileKind;
    // After the swap fresh holds the previous content, which is destroyed on return.
    data.SwapContents(*fresh);
    if (generalsFile) {
        // A custom-general file has no item prefix and no tail; the previous file's stay.
        std::swap(data.tail, fresh->tail);
        std::swap(data.thingTable.thingPrefix, fresh->thingTable.thingPrefix);
    } else if (data.context.nameTables) {
        // Commits the staged names. Custom-general files leave the name tables unchanged.
        data.context.nameTables->customGeneralNames.swap(names);
    }
    return true;
}

// Loads the whole file into memory and parses the image; returns false when ReadWholeFile fails.
bool ReadSave(SSaveData& data, const std::string& path, bool importMode, SReadError* error, int32_t documentKind)
{
    SFileBytes image;
    if (!ReadWholeFile(path, image, error))
        return false;
    return ReadSaveBytes(data, image.data(), image.size(), importMode, error, documentKind);
}
