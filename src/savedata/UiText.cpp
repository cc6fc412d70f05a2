// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/UiText.h"

#include <atomic>
#include <vector>

namespace {

// Atomic, so a call that reads the translator never races with setting it.
std::atomic<UiTextTranslator> g_translator{nullptr};

}  // namespace

void SetUiTextTranslator(UiTextTranslator translator) { g_translator = translator; }

std::string UiText(const char* context, const char* source)
{
    // Read once, so a single call uses one translator throughout.
    const UiTextTranslator translator = g_translator;
    return translator ? translator(context, source, -1) : std::string(source);
}

std::string UiCountText(const char* context, const char* source, int count)
{
    const UiTextTranslator translator = g_translator;
    if (translator)
        return translator(context, source, count);
    std::string text(source);
    const std::string number = std::to_string(count);
    // The search resumes after the inserted number, so digits are never rescanned. With count 12,
    // "%n of %n" becomes "12 of 12".
    for (size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + number.size()))
        text.replace(at, 2, number);
    return text;
}

std::string FillText(std::string_view text, std::initializer_list<std::string_view> args)
{
    const std::vector<std::string_view> values(args);
    std::string filled;
    filled.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Only %1 to %9 are placeholders; "%0", "%a" and a trailing "%" are copied as written.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const size_t index = static_cast<size_t>(text[i + 1] - '1');
            // A placeholder with no matching argument is left in the text; with two arguments,
            // "%3" stays "%3".
            if (index < values.size()) {
                // The argument is appended without rescanning, so a "%2" inside it survives as
                // written.
                filled += values[index];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}
