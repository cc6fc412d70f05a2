#include "edits/ApplyGeneralEdits.h"

#include <utility>

#include "savedata/SaveFormat.h"

SApplyGeneralEdits::SApplyGeneralEdits(SGeneralRec changes, SGeneralRec editCopy, std::vector<int32_t> generalIds,
                                       std::optional<std::array<std::string, 3>> storedTexts)
    : SPasteGenerals(std::move(changes), std::move(editCopy), generalIds, GeneralEditText(generalIds.size())),
      storedTexts_(std::move(storedTexts))
{
}

void SApplyGeneralEdits::Write(SSaveData& data) const
{
    SPasteGenerals::Write(data);
    if (!storedTexts_ || GeneralIds().size() != 1)
        return;
    const size_t index = data.generalTable.IndexOf(GeneralIds().front());
    if (index == 0)
        return;
    SGeneralRec& general = data.generalTable.records[index];
    for (size_t i = 0; i < general.texts.size(); ++i)
        if (FitsStoredText((*storedTexts_)[i]))
            general.texts[i] = (*storedTexts_)[i];
}

std::string GeneralEditText(size_t generalCount) { return "修改 " + std::to_string(generalCount) + " 名武将"; }

int32_t MaxStoredTextLength() { return saveformat::kMaxTextLength; }

bool FitsStoredText(const std::string& stored)
{
    return stored.size() <= static_cast<size_t>(saveformat::kMaxTextLength);
}
