// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The import of generals into a custom-general file: generals of another save or custom-general
// file, read with its own name tables, appended to the open file's general table up to 99
// generals, each named by his full name in the other file (stored through the storage
// conversion) with the name's first character as his banner name.

#include <cstdint>
#include <string>
#include <vector>

#include "edits/EditOperation.h"
#include "savedata/SaveData.h"
#include "tables/NameTables.h"

struct SReadError;

// A custom-general file holds at most this many generals after an import.
inline constexpr int32_t kMaxImportTarget = 99;

// The file generals are imported from: its own name tables, loaded from the tables directory by
// full path, and its data, read in import mode.
struct SImportSource {
    // traditional: the open file's Traditional switch, which the other file's names follow.
    explicit SImportSource(const std::string& tablesDirectory, bool traditional = false);
    SImportSource(const SImportSource&) = delete;
    SImportSource& operator=(const SImportSource&) = delete;

    // False with `error` filled when the file cannot be read or is rejected; the data then holds
    // no generals.
    bool Read(const std::string& path, SReadError* error = nullptr);

    SNameTables tables;
    SSaveData data;
};

class SImportGenerals : public SEditOperation {
public:
    // The generals of `source` with these ids, in this order, as many as `target` has room for.
    // Their names are made now, with the target's name tables for the storage conversion.
    SImportGenerals(const SSaveData& target, const SSaveData& source, const std::vector<int32_t>& ids);

    // How many generals the import appends, and how many of those asked for it leaves out (no
    // room below kMaxImportTarget, or no such general in the source).
    size_t Count() const { return generals_.size(); }
    size_t LeftOut() const { return leftOut_; }
    // The records as they will be appended (ids and carried items are the target's own).
    const std::vector<SGeneralRec>& Generals() const { return generals_; }

    std::string Text() const override
    {
        return UiCountText(UI_COUNT("EditSteps", "导入 %n 名武将"), static_cast<int>(Count()));
    }
    bool ChangesRows() const override { return true; }
    BlockKind EditedKind() const override { return BlockKind::General; }

protected:
    void KeepBefore(const SSaveData& data, SDataSnapshot& before) const override;
    void Write(SSaveData& data) const override;

private:
    std::vector<SGeneralRec> generals_;
    size_t leftOut_ = 0;
};
