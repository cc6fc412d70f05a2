// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared base of the pages whose rows are records of one table (nations, cities, generals, teams,
// army corps): the row list of record pointers, its rebuild in record order and its sort.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include "pages/PageLogic.h"
#include "pages/SortItemList.h"
#include "savedata/SaveData.h"

// "%d" of a value, as every number cell shows it.
inline std::string FormatNumber(int32_t value)
{
    char buffer[12];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The 16-bit readings of ids and words that some columns use.
inline int32_t LowSigned16(int32_t value) { return static_cast<int16_t>(static_cast<uint16_t>(value)); }
inline int32_t LowUnsigned16(int32_t value) { return static_cast<uint16_t>(value); }

template <class Rec>
class SRecordPage : public SPageLogic {
public:
    using SPageLogic::SPageLogic;

    int RowCount() const override { return static_cast<int>(rows_.size()); }

    // The record shown in a row, or nullptr for a row out of range or a page without data.
    const Rec* RowRecord(int row) const
    {
        if (!data_ || row < 0 || static_cast<size_t>(row) >= rows_.size())
            return nullptr;
        return rows_[static_cast<size_t>(row)];
    }

    std::optional<int32_t> RowRecordId(int row) const override
    {
        const Rec* record = RowRecord(row);
        if (!record || !table_ || &table_->FindRecord(record->id) != record)
            return std::nullopt;
        return record->id;
    }

protected:
    // Records 1 ... count of the table, in table order; a count beyond the records present is
    // cut to them.
    void BuildRowsFrom(const SRecordTable<Rec>* table)
    {
        table_ = table;
        rows_.clear();
        if (table)
            AppendRecords(*table);
    }

    void SortRows(std::vector<int32_t>& keys, bool descending) override { SortItemList(rows_, keys, descending); }

    std::vector<const Rec*> rows_;

private:
    const SRecordTable<Rec>* table_ = nullptr;

    // Read through the const table, so that listing the records makes none of them.
    void AppendRecords(const SRecordTable<Rec>& table)
    {
        const int64_t present = static_cast<int64_t>(table.records.size()) - 1;
        const int64_t n = std::clamp<int64_t>(table.count, 0, std::max<int64_t>(present, 0));
        rows_.reserve(static_cast<size_t>(n));
        for (int64_t i = 1; i <= n; ++i)
            rows_.push_back(&table.records[static_cast<size_t>(i)]);
    }
};
