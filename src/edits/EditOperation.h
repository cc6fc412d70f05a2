// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One change to the open file. Every edit the editor or the command-line tool makes is one of
// these: it applies itself to SSaveData and reverts exactly, so that apply then revert gives back
// the same bytes, and apply, revert, apply the same bytes as one apply.

#include <cstdint>
#include <string>
#include <vector>

#include "edits/DataSnapshot.h"
#include "edits/StepName.h"
#include "savedata/FieldNames.h"

struct SSaveData;

class SEditOperation {
public:
    virtual ~SEditOperation() = default;

    // Copies what it will touch, writes, then keeps of the copies only what the writing changed.
    void Apply(SSaveData& data);
    // Puts back what the last Apply changed.
    void Revert(SSaveData& data) const { before_.Restore(data); }
    // After Apply: whether any byte of the file changed.
    bool Changed(const SSaveData& data) const { return !before_.Matches(data); }
    // What the last Apply changed, as it was before.
    const SDataSnapshot& Before() const { return before_; }

    // What the step is called in the 编辑 menu (UTF-8, in the UI's language), e.g. "修改 12 座城市".
    virtual std::string Text() const = 0;
    // True when the edit adds or removes records, so that row lists must be rebuilt; otherwise
    // a redraw shows it.
    virtual bool ChangesRows() const { return false; }
    // The kind of record the edit is about (a team edit also moves generals: it is about teams).
    virtual BlockKind EditedKind() const = 0;
    // The ids of the records of that kind the last Apply touched, as far as the data holds them
    // now (after undoing 增加 the new general is gone), in the order they were touched.
    std::vector<int32_t> EditedIds(const SSaveData& data) const;

protected:
    // Records what Write will change into `before`.
    virtual void KeepBefore(const SSaveData& data, SDataSnapshot& before) const = 0;
    virtual void Write(SSaveData& data) const = 0;

private:
    SDataSnapshot before_;
};
