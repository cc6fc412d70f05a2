// SPDX-License-Identifier: GPL-3.0-or-later
#include "savedata/NameText.h"

#include <cstdio>

#include "savedata/SaveFormat.h"
#include "savedata/UiText.h"
#include "tables/NameTables.h"

namespace {

bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F; }

// Unicode's white space but for TAB, CR, LF and the like, which are refused as control characters.
bool IsBlank(char32_t c)
{
    return c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
           c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Whether well-formed UTF-8 text holds characters, all of them blank.
bool OnlyBlanks(std::string_view utf8)
{
    if (utf8.empty())
        return false;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        if (!IsBlank(c))
            return false;
        i += length;
    }
    return true;
}

// The control characters a player meets, by name.
std::string ControlName(char32_t c)
{
    switch (c) {
    case U'\t': return UiText("NameText", "制表符");
    case U'\n': return UiText("NameText", "换行符");
    case U'\r': return UiText("NameText", "回车符");
    default: return UiText("NameText", "控制字符");
    }
}

std::string Utf8Of(char32_t c)
{
    std::string text;
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

}  // namespace

std::string CodePointText(char32_t c)
{
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

bool FitsStoredText(const std::string& stored)
{
    return stored.size() <= static_cast<size_t>(saveformat::kMaxTextLength);
}

SNameCheck CheckNameText(std::string_view utf8, bool traditional)
{
    SNameCheck check;
    check.traditional = traditional;
    SStoredText stored = StoreTypedText(utf8, traditional);
    if (!stored.utf8) {
        check.problem = ENameProblem::NotUtf8;
        return check;
    }
    // A control character is told as such even where the code page could hold it.
    for (const char c : utf8) {
        if (IsControl(static_cast<unsigned char>(c))) {
            check.problem = ENameProblem::ControlCharacter;
            check.character = static_cast<unsigned char>(c);
            return check;
        }
    }
    if (OnlyBlanks(utf8)) {
        check.problem = ENameProblem::OnlyBlanks;
        return check;
    }
    if (stored.unstorable) {
        check.problem = ENameProblem::Unstorable;
        check.character = *stored.unstorable;
        return check;
    }
    check.stored = std::move(stored.bytes);
    if (!FitsStoredText(check.stored)) {
        check.problem = ENameProblem::TooLong;
        check.storedLength = check.stored.size();
    }
    return check;
}

std::string NameProblemText(const SNameCheck& check, std::string_view label)
{
    switch (check.problem) {
    case ENameProblem::None: return {};
    case ENameProblem::NotUtf8: return FillText(UiText("NameText", "%1不是有效的文字。"), {label});
    case ENameProblem::ControlCharacter:
        return FillText(UiText("NameText", "%1中有%2（%3）。名字中不能有制表符、换行符等控制字符。"),
                        {label, ControlName(check.character), CodePointText(check.character)});
    case ENameProblem::OnlyBlanks:
        return FillText(UiText("NameText", "%1只有空格，看上去是空的，不能这样保存。请输入名字。"), {label});
    case ENameProblem::Unstorable:
        return FillText(
            UiText("NameText", "%1中的字符“%2”（%3）无法保存：文件使用的 %4 编码中没有这个字符。请换用其他字。"),
            {label, Utf8Of(check.character), CodePointText(check.character), StoredCodePageName(check.traditional)});
    case ENameProblem::TooLong:
        return FillText(UiText("NameText", "%1太长：保存后占 %2 字节，最多只能 %3 字节（一个汉字占 2 字节）。"),
                        {label, std::to_string(check.storedLength), std::to_string(saveformat::kMaxTextLength)});
    }
    return {};
}
