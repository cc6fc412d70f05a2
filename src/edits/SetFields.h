// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sets chosen block words, and in a custom-general file chosen texts, of records of one kind: the
// same values into many records (the command-line `set`), or each record its own values (changed
// cells of a spreadsheet brought back in).

#include <cstdint>
#include <string>
#include <vector>

#include "edits/EditOperation.h"
#include "savedata/FieldNames.h"

struct SWordValue {
    int word = 0;       // word index inside the block
    int32_t value = 0;  // the 32 bits stored (a float's bits for 功勋)
};

struct STextValue {
    int index = 0;      // into SGeneralRec::texts: 0 字, 1 旗号, 2 姓名
    std::string bytes;  // as stored (GBK, or Big5 in the Traditional edition), at most 49 bytes
};

// The fields one record receives.
struct SRecordFields {
    int32_t id = 0;
    std::vector<SWordValue> words;
    std::vector<STextValue> texts;
};

class SSetFields : public SEditOperation {
public:
    // Every id receives the same words and texts. Texts apply to generals only. Ids that no
    // record holds are skipped.
    SSetFields(BlockKind kind, const std::vector<int32_t>& ids, const std::vector<SWordValue>& words,
               const std::vector<STextValue>& texts, SStepName name);
    // Each record its own fields.
    SSetFields(BlockKind kind, std::vector<SRecordFields> records, SStepName name);

    std::string Text() const override { return name_.Text(); }
    BlockKind Kind() const { return kind_; }
    BlockKind EditedKind() const override { return kind_; }

protected:
    void KeepBefore(const SSaveData& data, SDataSnapshot& before) const override;
    void Write(SSaveData& data) const override;

private:
    template <class Rec>
    void WriteRecords(SRecordTable<Rec>& table) const;

    BlockKind kind_;
    std::vector<SRecordFields> records_;
    SStepName name_;
};

// "修改 N 名武将", "修改 N 座城市", ...
SStepName SetFieldsText(BlockKind kind, size_t recordCount);
