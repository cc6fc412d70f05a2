// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The general dialog's result: the values the user touched (the change record as paste mask,
// the edit copy as source) pasted onto every selected general; in a custom-general file with a
// single general also the texts the user changed, already in their stored form.

#include <array>
#include <optional>
#include <string>

#include "edits/PasteGenerals.h"

// 字, 旗号, 姓名 (the order of SGeneralRec::texts) as the file will keep them; a text without a
// value stays as it is, byte for byte.
using SChangedTexts = std::array<std::optional<std::string>, 3>;

class SApplyGeneralEdits : public SPasteGenerals {
public:
    // texts: for the one selected general of a custom-general file, the texts the user changed
    // (after the storage conversion, each at most the file's text length, FitsStoredText); they
    // are written only when one general is edited.
    SApplyGeneralEdits(SGeneralRec changes, SGeneralRec editCopy, const std::vector<int32_t>& generalIds,
                       SChangedTexts texts = {});

protected:
    void Write(SSaveData& data) const override;

private:
    SChangedTexts texts_;
};

// "修改 N 名武将"
SStepName GeneralEditText(size_t generalCount);
