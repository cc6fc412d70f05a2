#pragma once
// The general dialog's result: the values the user touched (the change record as paste mask,
// the edit copy as source) pasted onto every selected general; in a custom-general file with a
// single general also his three texts, already in their stored form.

#include <array>
#include <optional>
#include <string>

#include "edits/PasteGenerals.h"

class SApplyGeneralEdits : public SPasteGenerals {
public:
    // storedTexts: 字, 旗号, 姓名 as the file keeps them (after ToTraditional), for the one
    // selected general of a custom-general file; none otherwise. Each at most the file's text
    // length (FitsStoredText).
    SApplyGeneralEdits(SGeneralRec changes, SGeneralRec editCopy, std::vector<int32_t> generalIds,
                       std::optional<std::array<std::string, 3>> storedTexts = std::nullopt);

protected:
    void Write(SSaveData& data) const override;

private:
    std::optional<std::array<std::string, 3>> storedTexts_;
};

// "修改 N 名武将"
std::string GeneralEditText(size_t generalCount);

// Whether a text in its stored form fits a record's text field (49 bytes).
bool FitsStoredText(const std::string& stored);
int32_t MaxStoredTextLength();
