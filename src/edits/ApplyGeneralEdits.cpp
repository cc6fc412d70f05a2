// SPDX-License-Identifier: GPL-3.0-or-later
#include "edits/ApplyGeneralEdits.h"

#include <utility>

#include "savedata/NameText.h"

// The step name counts the selected generals.
SApplyGeneralEdits::SApplyGeneralEdits(SGeneralRec changes, SGeneralRec editCopy,
                                       const std::vector<int32_t>& generalIds, SChangedTexts texts)
    : SPasteGenerals(std::move(changes), std::move(editCopy), generalIds, GeneralEditText(generalIds.size())),
      texts_(std::move(texts))
{
}

void SApplyGeneralEdits::Write(SSaveData& data) const
{
    // The touched values are pasted first. The texts are written only when a single general is
    // edited.
    SPasteGenerals::Write(data);
    if (GeneralIds().size() != 1)
        return;
    const size_t index = data.generalTable.IndexOf(GeneralIds().front());
    // Index 0 means the id is not in the table. Nothing is written then.
    if (index == 0)
        return;
    SGeneralRec& general = data.generalTable.records[index];
    // A text is replaced only when the user changed it and the stored bytes fit FitsStoredText;
    // any other text keeps its bytes.
    for (size_t i = 0; i < general.texts.size(); ++i)
        if (texts_[i] && FitsStoredText(*texts_[i]))
            general.texts[i] = *texts_[i];
}

SStepName GeneralEditText(size_t generalCount)
{
    return {UI_COUNT("EditSteps", "修改 %n 名武将"), static_cast<int>(generalCount)};
}
