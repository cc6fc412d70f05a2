// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name of an edit's step in the 编辑 menu and the history ("修改 12 座城市"). A name made from a
// marked text is put into the UI's language each time it is read, so that the steps on the undo
// stack follow a change of language; a name given as plain text stays as it is.

#include <string>
#include <string_view>

#include "savedata/UiText.h"

// Marks a step's name for translation: SStepName(UI_STEP_NAME("EditSteps", "粘贴武将")).
#define UI_STEP_NAME(context, text) context, text

class SStepName {
public:
    // A marked text (UI_STEP_NAME), or one with %n and its count (UI_COUNT).
    SStepName(const char* context, const char* source, int count = -1)
        : context_(context), source_(source), count_(count)
    { }
    // A name as given.
    SStepName(std::string text) : source_(std::move(text)) { }  // NOLINT(google-explicit-constructor)
    SStepName(const char* text) : source_(text) { }             // NOLINT(google-explicit-constructor)

    std::string Text() const
    {
        if (!context_)
            return source_;
        return count_ < 0 ? UiText(context_, source_.c_str()) : UiCountText(context_, source_.c_str(), count_);
    }
    friend bool operator==(const SStepName& name, std::string_view text) { return name.Text() == text; }

private:
    const char* context_ = nullptr;  // none: source_ is the name itself
    std::string source_;
    int count_ = -1;
};
