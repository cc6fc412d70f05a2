// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/SaveWriter.h"

#include <algorithm>
#include <cstring>

#include "savedata/FileIO.h"
#include "savedata/SaveData.h"
#include "savedata/SaveFormat.h"
#include "savedata/TextCut.h"

using namespace saveformat;

namespace {

// Number of records the writer emits: the table's count, kept inside the records it has.
template <class Table>
size_t RecordCount(const Table& table)
{
    // Record 0 is never written, because sections run from 1 to count, so only size() - 1 records
    // are available and an empty vector gives 0. For example, count 10 with 6 records writes 5,
    // and a negative count writes none.
    const size_t available = table.records.empty() ? 0 : table.records.size() - 1;
    return std::min(static_cast<size_t>(std::max(table.count, 0)), available);
}

// Keeps a stored count inside the fixed array it indexes, so the list never reads past the array's
// end; a count of -3 writes an empty list.
int32_t ListCount(int32_t count, int32_t capacity) { return std::clamp(count, 0, capacity); }

// Builds the image in a small buffer that goes to the sink whenever it is full.
class SImageWriter {
public:
    // The sink is held by reference and must outlive the writer. Reserving the piece up front lets
    // the buffer fill to its full size without reallocating.
    explicit SImageWriter(const SByteSink& write) : write_(write) { piece_.reserve(kPieceSize); }

    // Hands over what is still in the buffer; false when the sink refused any piece.
    bool Finish()
    {
        // Once any write has failed, ok_ stays false and later pieces are dropped rather than
        // sent.
        Flush();
        return ok_;
    }

    void Bytes(const uint8_t* bytes, size_t n)
    {
        // Buffered bytes are flushed before a large run goes straight to the sink, so the sink
        // still receives the image front to back.
        if (n >= kPieceSize) {  // large kept bytes (head, tail) go to the sink as they are
            Flush();
            if (ok_)
                ok_ = write_(bytes, n);
            return;
        }
        // Empty input is skipped, so nothing is copied from an empty vector's data pointer.
        if (n > 0)
            std::memcpy(Grow(n), bytes, n);
    }
    void Bytes(const std::vector<uint8_t>& bytes) { Bytes(bytes.data(), bytes.size()); }

    void Int32(int32_t value) { WriteInt32LE(Grow(4), value); }

    // "Mark" (or the table's tag), five zero bytes, the count.
    void Header(uint32_t tag, int32_t value)
    {
        // Grow zero-fills its bytes, so everything between the tag and the value stays zero.
        uint8_t* p = Grow(kHeaderSize);
        WriteInt32LE(p, static_cast<int32_t>(tag));
        WriteInt32LE(p + kHeaderValueOffset, value);
    }

    void RecordHeader(uint32_t tag, int32_t id)
    {
        uint8_t* p = Grow(kHeaderSize);
        // The first word is the id's low 16 bits, sign-extended. Id 70000 (0x11170) gives 4464,
        // and id 40000 (0x9C40) gives -25536.
        WriteInt32LE(p, static_cast<int16_t>(id & 0xFFFF));
        WriteInt32LE(p + kRecordTagOffset, static_cast<int32_t>(tag));
        WriteInt32LE(p + kHeaderValueOffset, id);
    }

    void IntList(const int32_t* values, size_t n)
    {
        Header(kMarkTag, static_cast<int32_t>(n));
        // All n values take one stretch of the buffer, which may then pass the piece size; the
        // next Grow flushes it.
        uint8_t* p = Grow(4 * n);
        for (size_t i = 0; i < n; ++i)
            WriteInt32LE(p + 4 * i, values[i]);
    }
    void IntList(const SIntList& list) { IntList(list.data(), list.size()); }

    // Never writes more than the record's own block holds.
    void Block(const SItem& rec, size_t size) { Bytes(rec.data, std::min(size, rec.BlockSize())); }

    void Text(const std::string& text)
    {
        // The length word carries the cut length, so it matches the bytes that follow even when a
        // double-byte character would have crossed kMaxTextLength.
        const size_t length = CutLength(text, kMaxTextLength);
        uint8_t* p = Grow(kTextHeaderSize);
        std::memcpy(p, kText, sizeof kText);
        WriteInt32LE(p + kTextLengthOffset, static_cast<int32_t>(length));
        Bytes(reinterpret_cast<const uint8_t*>(text.data()), length);
    }

    // Records 1 to count of a table behind its section header.
    template <class Table, class WriteBody>
    void Section(const Table& table, WriteBody writeBody)
    {
        // The header's count is the number actually written, so it always matches the records
        // behind it.
        const size_t count = RecordCount(table);
        Header(table.tag, static_cast<int32_t>(count));
        for (size_t i = 1; i <= count; ++i) {
            const auto& rec = table.records[i];
            RecordHeader(table.tag, rec.id);
            writeBody(rec);
        }
    }

private:
    static constexpr size_t kPieceSize = size_t{64} * 1024;

    // Appends n zero bytes and returns where they start.
    uint8_t* Grow(size_t n)
    {
        // The returned pointer stays valid only until the next Grow or Flush, so each caller fills
        // its bytes before asking for more.
        if (piece_.size() + n > kPieceSize)
            Flush();
        const size_t old = piece_.size();
        piece_.resize(old + n);
        return piece_.data() + old;
    }

    void Flush()
    {
        // After a failed write, buffered bytes are discarded instead of being offered to the sink
        // again.
        if (ok_ && !piece_.empty())
            ok_ = write_(piece_.data(), piece_.size());
        piece_.clear();
    }

    const SByteSink& write_;
    std::vector<uint8_t> piece_;
    bool ok_ = true;
};

}  // namespace

bool SerializeSave(const SSaveData& data, const SByteSink& write)
{
    // A custom-general file holds the generals alone, each with his texts.
    const bool generalsFile = data.context.fileKind == FILE_KIND_GENERALS;
    SImageWriter out(write);
    out.Bytes(data.head);

    // The same generals section serves both file kinds; only a generals file adds each general's
    // texts.
    auto writeGenerals = [&] {
        out.Section(data.generalTable, [&](const SGeneralRec& rec) {
            out.IntList(rec.things.data(), static_cast<size_t>(ListCount(rec.thingCount, SGeneralRec::kMaxThings)));
            out.Block(rec, SGeneralRec::kBlockSize);
            if (generalsFile)
                for (const std::string& text : rec.texts)
                    out.Text(text);
        });
    };

    // A generals file ends right after its generals: no other table, item prefix or tail is
    // written.
    if (generalsFile) {
        writeGenerals();
        return out.Finish();
    }

    out.Section(data.nationTable, [&](const SNationRec& rec) {
        out.IntList(rec.cities);
        out.IntList(rec.fields);
        out.IntList(rec.things);
        out.Block(rec, SNationRec::kBlockSize);
    });
    out.Section(data.cityTable, [&](const SCityRec& rec) {
        for (const SIntList& list : rec.lists)
            out.IntList(list);
        out.Block(rec, SCityRec::kBlockSize);
    });
    // In a save, the generals sit between the cities and the teams, in the order the reader
    // consumes sections.
    writeGenerals();
    out.Section(data.teamTable, [&](const STeamRec& rec) {
        out.IntList(rec.members.data(), static_cast<size_t>(ListCount(rec.memberCount, STeamRec::kMaxMembers)));
        out.Block(rec, STeamRec::kBlockSize);
    });
    out.Section(data.fieldTable, [&](const SFieldRec& rec) {
        out.IntList(rec.lists[0]);
        out.IntList(rec.lists[1]);
        out.Block(rec, SFieldRec::kBlockSize);
    });

    const SThingTable& things = data.thingTable;
    out.Bytes(things.thingPrefix);
    // Items are written by hand, not through Section, because the kept prefix comes before their
    // header and each body is three words plus zero padding.
    const size_t thingCount = RecordCount(things);
    out.Header(things.tag, static_cast<int32_t>(thingCount));
    for (size_t i = 1; i <= thingCount; ++i) {
        const SThingRec& rec = things.records[i];
        out.RecordHeader(things.tag, rec.id);
        out.Int32(rec.ownerId);
        out.Int32(rec.ownerKind);
        out.Int32(rec.kind);
        // The rest of each item record is written as zeros rather than kept from the file.
        uint8_t zeros[kItemZeroBytes] = {};
        out.Bytes(zeros, sizeof zeros);
    }

    out.Bytes(data.tail);
    return out.Finish();
}

std::vector<uint8_t> SerializeSave(const SSaveData& data)
{
    std::vector<uint8_t> image;
    // This sink never refuses, so the bool result can be ignored and the buffer ends up holding
    // the whole image.
    SerializeSave(data, [&](const uint8_t* bytes, size_t length) {
        image.insert(image.end(), bytes, bytes + length);
        return true;
    });
    return image;
}

bool WriteSave(const SSaveData& data, const std::string& path, std::string* error)
{
    // The image is streamed straight into the replacing file's sink, with no full copy held in
    // between.
    return WriteFileReplacing(
        path, [&](const SByteSink& write) { return SerializeSave(data, write); }, error);
}
