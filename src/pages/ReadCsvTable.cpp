// SPDX-License-Identifier: GPL-3.0-or-later
// CSV as spreadsheets save it, read as it comes: UTF-8 (a byte-order mark is skipped), fields
// separated by commas, semicolons or TABs (whichever the first line holds most of), quoted by RFC
// 4180 where they hold a separator, a quote or a line break, rows ended by CR LF, LF or CR.

#include <algorithm>
#include <string>
#include <utility>

#include "pages/TableSheet.h"
#include "savedata/UiText.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The separator is told from the first line; a first line longer than this is told from its start.
constexpr size_t kMaxFirstLine = size_t{64} << 10;

// The separator the first line (as far as its first kMaxFirstLine bytes) uses most: comma,
// semicolon or TAB (comma when it holds none). `complete`: whether the first line has ended within
// `text`.
char DetectSeparator(std::string_view text, bool* complete = nullptr)
{
    text = text.substr(0, kMaxFirstLine);
    size_t counts[3] = {0, 0, 0};
    const char separators[3] = {',', ';', '\t'};
    bool quoted = false, ended = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            ended = true;
            break;
        } else if (!quoted) {
            for (int k = 0; k < 3; ++k)
                counts[k] += c == separators[k] ? 1 : 0;
        }
    }
    if (complete)
        *complete = ended;
    const size_t most = static_cast<size_t>(std::max_element(counts, counts + 3) - counts);
    return counts[most] > 0 ? separators[most] : ',';
}

std::string Utf8Error(int64_t offset)
{
    return FillText(
        UiText("TableImport",
               "表格不是 UTF-8 编码（在第 %1 字节处）。请在电子表格中另存为“CSV UTF-8”，或另存为 .xlsx 工作簿。"),
        {std::to_string(offset + 1)});
}

}  // namespace

bool SCsvReader::Feed(std::string_view piece, std::string& error)
{
    if (stopped_)
        return false;
    if (started_)
        return Parse(piece, error);
    start_.append(piece);
    bool complete = false;
    DetectSeparator(start_, &complete);
    if (!complete && start_.size() < kByteOrderMark.size() + kMaxFirstLine)
        return true;
    return Start(error);
}

bool SCsvReader::Start(std::string& error)
{
    started_ = true;
    std::string text = std::move(start_);
    std::string_view view = text;
    if (view.starts_with(kByteOrderMark))
        view.remove_prefix(kByteOrderMark.size());
    separator_ = DetectSeparator(view);
    return Parse(view, error);
}

bool SCsvReader::Finish(std::string& error)
{
    if (!started_ && !Start(error))
        return false;
    if (stopped_)
        return false;
    if (const int64_t unfinished = utf8_.Finish(); unfinished >= 0) {
        error = Utf8Error(unfinished);
        return false;
    }
    if (quoted_ && !quoteInQuoted_) {
        error = FillText(UiText("TableImport", "第 %1 行有一个引号没有结束。"), {std::to_string(quoteRow_)});
        return false;
    }
    return EndField(error) && EndRow();
}

bool SCsvReader::CheckFieldLength(std::string& error) const
{
    if (field_.size() <= kMaxCellBytes)
        return true;
    error = FillText(UiText("TableImport", "第 %1 行第 %2 列的单元格超过 %3 字节：这不是导出的页面，表格没有读入。"),
                     {std::to_string(row_.number), std::to_string(column_ + 1), std::to_string(kMaxCellBytes)});
    return false;
}

bool SCsvReader::EndField(std::string& error)
{
    if (!CheckFieldLength(error))
        return false;
    if (!field_.empty())
        row_.cells.push_back({column_, std::move(field_), ECellKind::Text});
    field_.clear();
    ++column_;
    return true;
}

bool SCsvReader::EndRow()
{
    const int next = row_.number + 1;
    if (!row_.cells.empty() && !sink_.Row(std::move(row_))) {
        stopped_ = true;
        return false;
    }
    row_ = STableRow{next, {}};
    column_ = 0;
    return true;
}

bool SCsvReader::Parse(std::string_view text, std::string& error)
{
    if (const int64_t bad = utf8_.Feed(text); bad >= 0) {
        error = Utf8Error(bad);
        return false;
    }
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (quoted_) {
            if (quoteInQuoted_) {
                quoteInQuoted_ = false;
                if (c == '"') {  // a doubled quote stands for one
                    field_ += '"';
                    ++i;
                    continue;
                }
                quoted_ = false;  // the quote ended the quoted part; `c` follows it
                continue;
            }
            // Up to the next quote, in one piece.
            const size_t quote = text.find('"', i);
            const size_t end = quote == std::string_view::npos ? text.size() : quote;
            field_.append(text.substr(i, end - i));
            if (!CheckFieldLength(error))
                return false;
            i = end;
            if (quote != std::string_view::npos) {
                quoteInQuoted_ = true;
                ++i;
            }
            continue;
        }
        const bool afterCr = std::exchange(afterCr_, false);
        if (c == '"' && field_.empty()) {
            // A quoted part; what follows its closing quote up to the next separator is kept as it stands.
            quoted_ = true;
            quoteRow_ = row_.number;
            ++i;
        } else if (c == separator_) {
            if (!EndField(error))
                return false;
            if (column_ >= kMaxColumns) {
                error = FillText(UiText("TableImport", "第 %1 行超过 %2 列。"),
                                 {std::to_string(row_.number), std::to_string(kMaxColumns)});
                return false;
            }
            ++i;
        } else if (c == '\r' || c == '\n') {
            ++i;
            if (c == '\n' && afterCr)
                continue;  // CR LF ends one row
            if (!EndField(error) || !EndRow())
                return false;
            afterCr_ = c == '\r';
        } else {
            // Up to the next byte that means something.
            size_t end = i + 1;
            while (end < text.size() && text[end] != separator_ && text[end] != '\r' && text[end] != '\n')
                ++end;
            field_.append(text.substr(i, end - i));
            if (!CheckFieldLength(error))
                return false;
            i = end;
        }
    }
    return true;
}
