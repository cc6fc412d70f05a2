// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the save reader: the input is read as the document's own file and, in
// import mode, into a document of the other kind (the case where the document's kind and the
// file's differ). Whatever is accepted is written out again, and that image must be accepted
// too; read as the document's own file, it must come back byte for byte.
//
// Its seeds include the demo saves at full size (scripts/run-fuzzers makes them), and half of its
// mutations change the fields the reader must distrust inside such a file (see the mutator).

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string_view>
#include <vector>

#include "savedata/SaveData.h"
#include "savedata/SaveReader.h"
#include "savedata/SaveWriter.h"
#include "tables/NameTables.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

struct SFuzzState {
    SNameTables names;
    SSaveData data;
    SSaveData back;
    SFuzzState()
    {
        data.context.nameTables = &names;
        back.context.nameTables = &names;
    }
};

void ReadAndRewrite(SFuzzState& state, const uint8_t* bytes, size_t size, bool importMode, int32_t documentKind)
{
    SSaveData& data = state.data;
    if (!ReadSaveBytes(data, bytes, size, importMode, nullptr, documentKind))
        return;

    const std::vector<uint8_t> image = SerializeSave(data);
    Check(ReadSaveBytes(state.back, image.data(), image.size(), false));
    Check(state.back.context.fileKind == data.context.fileKind);
    if (!importMode)
        Check(SerializeSave(state.back) == image);
}

// Where the reader takes a count, an id or a length from the file: the int32 after a tag.
// "Mark" is followed by one zero byte and a record's id, or by five zero bytes and the count of a
// section or an int list; "Text" by one zero byte and the text's length.
struct STaggedField {
    std::string_view tag;
    size_t offset;  // from the tag's first byte
};
constexpr STaggedField kTaggedFields[] = {{"Mark", 5}, {"Mark", 9}, {"Text", 5}};

// The first `tag` at or after `from`, wrapping around to the start; nullptr when there is none.
uint8_t* FindTag(uint8_t* data, size_t size, size_t from, std::string_view tag)
{
    for (const auto& [first, last] : {std::pair{from, size}, std::pair{size_t{0}, from}}) {
        if (last > first)
            if (void* found = memmem(data + first, last - first, tag.data(), tag.size()))
                return static_cast<uint8_t*>(found);
    }
    return nullptr;
}

// Unsigned, so that the old value's neighbours wrap instead of overflowing.
uint32_t NewFieldValue(uint32_t old, std::minstd_rand& random)
{
    switch (random() % 10) {
    case 0: return 0;
    case 1: return 0xFFFFFFFFu;  // -1
    case 2: return old + 1;
    case 3: return old - 1;
    case 4: return old * 2 + 1;
    case 5: return 0x7FFFFFFFu;
    case 6: return 0x80000000u;
    case 7: return 0x10000u + static_cast<uint32_t>(random() % 16);  // past the 16-bit ids
    case 8: return static_cast<uint32_t>(random() % 4096);
    default: return static_cast<uint32_t>(random());
    }
}

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

// A byte flipped at random in a full-size save nearly always lands in a record's block, which the
// reader carries through unread. Half the mutations therefore change one count, id or length
// beside a tag, the others are libFuzzer's own.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    std::minstd_rand random(seed);
    if (size < 16 || random() % 2 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    const STaggedField& field = kTaggedFields[random() % std::size(kTaggedFields)];
    uint8_t* tag = FindTag(data, size, random() % size, field.tag);
    if (!tag || static_cast<size_t>(tag - data) + field.offset + 4 > size)
        return LLVMFuzzerMutate(data, size, maxSize);
    uint8_t* at = tag + field.offset;
    uint32_t value = 0;
    std::memcpy(&value, at, sizeof value);  // little-endian, as the file and this machine are
    value = NewFieldValue(value, random);
    std::memcpy(at, &value, sizeof value);
    return size;
}

// Every read allocates its tables afresh; a smaller quarantine keeps the run fast without
// losing the use-after-free checks on the reader's own short-lived buffers.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=32"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SFuzzState state;
    const bool generalsFile = size > 512 && data[512] == 1;
    ReadAndRewrite(state, data, size, false, FILE_KIND_SAVE);
    ReadAndRewrite(state, data, size, true, generalsFile ? FILE_KIND_SAVE : FILE_KIND_GENERALS);
    return 0;
}
