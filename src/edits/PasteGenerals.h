// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pastes one general's values onto a set of generals through PasteGeneral: the block words the
// mask marks (bit by bit for the ability sets) and, in a save, the equipment kinds the mask
// carries. The general dialog's result and a general paste are both this operation.

#include <cstdint>
#include <string>
#include <vector>

#include "edits/EditOperation.h"
#include "savedata/SaveData.h"

class SPasteGenerals : public SEditOperation {
public:
    SPasteGenerals(SGeneralRec mask, SGeneralRec source, std::vector<int32_t> generalIds, SStepName name);

    std::string Text() const override { return name_.Text(); }
    BlockKind EditedKind() const override { return BlockKind::General; }

protected:
    void KeepBefore(const SSaveData& data, SDataSnapshot& before) const override;
    void Write(SSaveData& data) const override;

    const std::vector<int32_t>& GeneralIds() const { return generalIds_; }

private:
    SGeneralRec mask_;
    SGeneralRec source_;
    std::vector<int32_t> generalIds_;
    SStepName name_;
};

// The mask of a general paste: every value of the copied general (the ability sets bit by bit)
// except his identity: model table flag, sex, portrait, model, name id and their unnamed neighbours.
void FillPasteMask(SGeneralRec& mask);
