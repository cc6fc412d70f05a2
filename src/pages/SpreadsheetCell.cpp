// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/SpreadsheetCell.h"

bool IsNumberCell(std::string_view text)
{
    // A lone "-" leaves the text empty, so it is not a number and gets guarded.
    if (!text.empty() && text.front() == '-')
        text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string GuardSpreadsheetCell(std::string_view text)
{
    constexpr std::string_view kFormulaStarts = "=+-@\t\r'";
    // The number test comes first, so "-5" stays bare although '-' starts formulas. The apostrophe
    // is also listed, so "'x" becomes "''x" and unguards back to "'x".
    if (text.empty() || IsNumberCell(text) || kFormulaStarts.find(text.front()) == std::string_view::npos)
        return std::string(text);
    return "'" + std::string(text);
}

std::string UnguardSpreadsheetCell(std::string_view cell)
{
    if (!cell.empty() && cell.front() == '\'')
        cell.remove_prefix(1);
    return std::string(cell);
}
