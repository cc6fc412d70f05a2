// SPDX-License-Identifier: GPL-3.0-or-later
#include "edits/CopiedRecord.h"

#include <zlib.h>

#include <algorithm>

#include "pages/Utf8Check.h"
#include "tables/NameTables.h"

// The payload, all numbers 32-bit little-endian:
//   "TarnEdit", format version, record kind (1 city, 2 general), file kind, 繁体版 (0 or 1);
//   a city: its six values;
//   a general: his 245 words, three texts (byte length, UTF-8 bytes), whether the equipment kinds
//   are carried (0 or 1) and the four equipment numbers (zeros when not);
//   the CRC-32 of everything before it.
namespace {

constexpr std::string_view kMagic = "TarnEdit";
constexpr uint32_t kFormatVersion = 1;
constexpr uint32_t kCityRecord = 1;
constexpr uint32_t kGeneralRecord = 2;
constexpr uint32_t kMaxTextBytes = 256;  // a stored text is at most 49 bytes, each at most 3 as UTF-8

// zlib's CRC-32, started from crc32's own initial value, over the given bytes.
uint32_t Crc32(std::string_view bytes)
{
    return static_cast<uint32_t>(
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

class SPayloadWriter {
public:
    // Least significant byte first: 0x01020304 is written as 04 03 02 01.
    void Number(uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            bytes_ += static_cast<char>((value >> shift) & 0xFF);
    }
    void Signed(int32_t value) { Number(static_cast<uint32_t>(value)); }
    // A length prefix, then the raw bytes. The reader rejects lengths above kMaxTextBytes.
    void Text(const std::string& utf8)
    {
        Number(static_cast<uint32_t>(utf8.size()));
        bytes_ += utf8;
    }
    // 8 magic bytes and four numbers, so every payload starts with a 24-byte header.
    void Header(uint32_t record, const SCopiedOrigin& origin)
    {
        bytes_ += kMagic;
        Number(kFormatVersion);
        Number(record);
        Signed(origin.fileKind);
        Number(origin.traditional ? 1 : 0);
    }
    // The CRC covers every byte written so far and goes last. The buffer is moved out, so the
    // writer is empty afterwards.
    std::string Finish()
    {
        Number(Crc32(bytes_));
        return std::move(bytes_);
    }

private:
    std::string bytes_;
};

// Reads the payload front to back; any read past the end, or any value out of its range, makes
// the whole payload unreadable.
class SPayloadReader {
public:
    explicit SPayloadReader(std::string_view payload) : payload_(payload) {}

    bool Number(uint32_t& value)
    {
        // position_ never passes the payload's size, so this subtraction cannot wrap.
        if (payload_.size() - position_ < 4)
            return false;
        value = 0;
        for (int i = 0; i < 4; ++i)
            value |= static_cast<uint32_t>(static_cast<uint8_t>(payload_[position_ + i])) << (8 * i);
        position_ += 4;
        return true;
    }
    bool Signed(int32_t& value)
    {
        uint32_t raw = 0;
        if (!Number(raw))
            return false;
        value = static_cast<int32_t>(raw);
        return true;
    }
    bool Flag(bool& value)
    {
        uint32_t raw = 0;
        // Any value other than 0 or 1 rejects the payload.
        if (!Number(raw) || raw > 1)
            return false;
        value = raw == 1;
        return true;
    }
    bool Text(std::string& utf8)
    {
        uint32_t length = 0;
        // The length is checked against both the cap and the bytes left before anything is read.
        if (!Number(length) || length > kMaxTextBytes || payload_.size() - position_ < length)
            return false;
        const std::string_view text = payload_.substr(position_, length);
        SUtf8Check check;
        // A non-negative result from either Feed or Finish rejects the text. The position moves
        // only once the text has passed the check.
        if (check.Feed(text) >= 0 || check.Finish() >= 0)
            return false;
        utf8.assign(text);
        position_ += length;
        return true;
    }
    // The magic, the version, the record kind and the origin.
    bool Header(uint32_t record, SCopiedOrigin& origin)
    {
        uint32_t version = 0;
        uint32_t kind = 0;
        // The reading position is set just past the magic; each later field is read in the order
        // the writer wrote it.
        if (!payload_.starts_with(kMagic))
            return false;
        position_ = kMagic.size();
        // Only a save or a custom-general file is accepted as the origin.
        return Number(version) && version == kFormatVersion && Number(kind) && kind == record &&
               Signed(origin.fileKind) && (origin.fileKind == FILE_KIND_SAVE || origin.fileKind == FILE_KIND_GENERALS) &&
               Flag(origin.traditional);
    }
    // The checksum, and nothing after it.
    bool Finish()
    {
        // The CRC is checked against every byte before it. A payload with bytes after the CRC is
        // rejected as well.
        const std::string_view checked = payload_.substr(0, position_);
        uint32_t crc = 0;
        return Number(crc) && crc == Crc32(checked) && position_ == payload_.size();
    }

private:
    std::string_view payload_;
    size_t position_ = 0;
};

SCopiedOrigin OriginOf(const SFileContext& context)
{
    // traditional is false when the context has no name tables.
    return {context.fileKind, context.nameTables && context.nameTables->traditional};
}

}  // namespace

std::string EncodeCopiedCity(const SCopiedCity& city)
{
    SPayloadWriter writer;
    writer.Header(kCityRecord, city.origin);
    for (const int32_t value : city.values)
        writer.Signed(value);
    return writer.Finish();
}

std::string EncodeCopiedGeneral(const SCopiedGeneral& general)
{
    SPayloadWriter writer;
    writer.Header(kGeneralRecord, general.origin);
    for (const int32_t word : general.words)
        writer.Signed(word);
    for (const std::string& text : general.texts)
        writer.Text(text);
    writer.Number(general.equipment ? 1 : 0);
    // Four zeros are written when the copy carries no equipment, so the payload layout stays the
    // same either way.
    for (const int32_t number : general.equipment.value_or(std::array<int32_t, 4>{}))
        writer.Signed(number);
    return writer.Finish();
}

std::optional<SCopiedCity> DecodeCopiedCity(std::string_view payload)
{
    SPayloadReader reader(payload);
    SCopiedCity city;
    if (!reader.Header(kCityRecord, city.origin))
        return std::nullopt;
    for (int32_t& value : city.values)
        if (!reader.Signed(value))
            return std::nullopt;
    if (!reader.Finish())
        return std::nullopt;
    return city;
}

std::optional<SCopiedGeneral> DecodeCopiedGeneral(std::string_view payload)
{
    SPayloadReader reader(payload);
    SCopiedGeneral general;
    if (!reader.Header(kGeneralRecord, general.origin))
        return std::nullopt;
    for (int32_t& word : general.words)
        if (!reader.Signed(word))
            return std::nullopt;
    for (std::string& text : general.texts)
        if (!reader.Text(text))
            return std::nullopt;
    bool carried = false;
    // Read into a local, and handed over only once the checksum and the end of the payload have
    // been verified.
    std::array<int32_t, 4> equipment{};
    if (!reader.Flag(carried))
        return std::nullopt;
    for (int32_t& number : equipment)
        if (!reader.Signed(number))
            return std::nullopt;
    if (!reader.Finish())
        return std::nullopt;
    if (carried)
        general.equipment = equipment;
    return general;
}

SCopiedCity CopiedCity(const SCityRec& cityClipboard, const SFileContext& context)
{
    SCopiedCity city;
    // Each value is read from the word that kCityValueWords names at the same position.
    for (size_t i = 0; i < kCityValueWords.size(); ++i)
        city.values[i] = cityClipboard.Word(kCityValueWords[i]);
    city.origin = OriginOf(context);
    return city;
}

SCopiedGeneral CopiedGeneral(const SGeneralRec& generalClipboard, const std::array<int32_t, 4>& equipment,
                             const SFileContext& context)
{
    SCopiedGeneral general;
    for (int word = 0; word < generalword::kCopiedWords; ++word)
        general.words[static_cast<size_t>(word)] = generalClipboard.Word(word);
    for (size_t i = 0; i < general.texts.size(); ++i) {
        const std::string& stored = generalClipboard.texts[i];
        // The texts are turned into their simplified form when name tables exist, then into UTF-8,
        // so the payload does not depend on either file's code page.
        general.texts[i] = GbkToUtf8(context.nameTables ? context.nameTables->ToSimplified(stored) : stored);
    }
    general.origin = OriginOf(context);
    // Only a copy from a save carries equipment kinds.
    if (general.origin.fileKind == FILE_KIND_SAVE)
        general.equipment = equipment;
    return general;
}

void TakeCopiedCity(const SCopiedCity& copied, SCityRec& cityClipboard)
{
    for (size_t i = 0; i < kCityValueWords.size(); ++i)
        cityClipboard.SetWord(kCityValueWords[i], copied.values[i]);
}

void TakeCopiedGeneral(const SCopiedGeneral& copied, bool traditional, SGeneralRec& generalClipboard,
                       SGeneralRec& pasteMask)
{
    for (int word = 0; word < generalword::kCopiedWords; ++word)
        generalClipboard.SetWord(word, copied.words[static_cast<size_t>(word)]);
    for (size_t i = 0; i < copied.texts.size(); ++i) {
        const SStoredText stored = StoreTypedText(copied.texts[i], traditional);
        // A text that is not valid UTF-8, or that the target code page cannot store, becomes
        // empty.
        generalClipboard.texts[i] = stored.utf8 && !stored.unstorable ? stored.bytes : std::string();
    }
    if (copied.equipment) {
        // Element 0 is the count, and elements 1 to 3 go into the mask's first three thing slots.
        pasteMask.thingCount = (*copied.equipment)[0];
        std::copy(copied.equipment->begin() + 1, copied.equipment->end(), pasteMask.things.begin());
    }
}
