// libFuzzer target for the save reader: the input is read as the document's own file and, in
// import mode, into a document of the other kind (the case where the document's kind and the
// file's differ). Whatever is accepted is written out again, and that image must be accepted
// too; read as the document's own file, it must come back byte for byte.

#include <cstdint>
#include <cstdlib>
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
        data.nameTables = &names;
        back.nameTables = &names;
    }
};

void ReadAndRewrite(SFuzzState& state, const uint8_t* bytes, size_t size, bool importMode, int32_t documentKind)
{
    g_fileKind = documentKind;
    SSaveData& data = state.data;
    if (!ReadSaveBytes(data, bytes, size, importMode))
        return;
    Check(importMode ? g_fileKind == documentKind : g_fileKind == data.fileKind);

    // The document saves with g_fileKind equal to its own kind.
    g_fileKind = data.fileKind;
    const std::vector<uint8_t> image = SerializeSave(data);
    Check(ReadSaveBytes(state.back, image.data(), image.size(), false));
    Check(state.back.fileKind == data.fileKind);
    if (!importMode)
        Check(SerializeSave(state.back) == image);
}

}  // namespace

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
