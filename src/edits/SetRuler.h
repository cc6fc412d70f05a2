// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes a general the ruler of a nation (its ruler word): the nation dialog's result.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "edits/EditOperation.h"

class SSetRuler : public SEditOperation {
public:
    SSetRuler(int32_t nationId, int32_t generalId);

    // The nation dialog's choice: the general at `chosenIndex` of the list the dialog offered, or
    // nothing when no entry is chosen (or the index lies outside the list).
    static std::unique_ptr<SSetRuler> FromChoice(int32_t nationId, const std::vector<int32_t>& offered,
                                                 int chosenIndex);

    std::string Text() const override { return UiText("EditSteps", "更换君主"); }
    BlockKind EditedKind() const override { return BlockKind::Nation; }

protected:
    void KeepBefore(const SSaveData& data, SDataSnapshot& before) const override;
    void Write(SSaveData& data) const override;

private:
    int32_t nationId_;
    int32_t generalId_;
};
