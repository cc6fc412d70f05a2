// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an edit changed in the records of one kind, as they were before it: the block words that
// differ (in runs of neighbouring words), the parts outside the block (RecordParts.h) that differ,
// and a general's texts that differ. An undo step keeps only this, so that it costs what the edit
// changed: one word of 1999 generals is 1999 words, not 1999 records.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "edits/RecordParts.h"
#include "savedata/SaveData.h"

template <class Rec>
class SRecordChanges {
public:
    // Notes what differs between the record at `index` before the edit and now. Records are noted
    // once each, in ascending order of their index.
    void Note(size_t index, const Rec& before, const Rec& now)
    {
        const auto record = static_cast<uint32_t>(index);
        if constexpr (kHasBlock) {
            if (std::memcmp(before.data, now.data, Rec::kBlockSize) != 0)
                NoteWords(record, before, now);
        }
        if (OutsideOf(before) != OutsideOf(now))
            outsides_.emplace_back(record, SOutside<Rec>(OutsideOf(before)));
        if constexpr (kHasTexts) {
            for (uint32_t text = 0; text < before.texts.size(); ++text)
                if (before.texts[text] != now.texts[text])
                    texts_.push_back({record, text, before.texts[text]});
        }
    }

    // Gives back the room the noting left over.
    void Finish()
    {
        runs_.shrink_to_fit();
        values_.shrink_to_fit();
        outsides_.shrink_to_fit();
        texts_.shrink_to_fit();
    }

    // Puts every noted value back into the table.
    void Restore(SRecordTable<Rec>& table) const
    {
        if constexpr (kHasBlock)
            for (const SRun& run : runs_)
                PutWords(run, table.records[run.record]);
        for (const auto& [record, outside] : outsides_)
            OutsideOf(table.records[record]) = outside;
        if constexpr (kHasTexts)
            for (const SText& text : texts_)
                table.records[text.record].texts[text.index] = text.text;
    }

    // True when the table holds every noted value (nothing is changed any more).
    bool Matches(const SRecordTable<Rec>& table) const
    {
        if constexpr (kHasBlock)
            for (const SRun& run : runs_)
                for (uint32_t k = 0; k < run.count; ++k)
                    if (table.records[run.record].Word(static_cast<int>(run.first + k)) != values_[run.values + k])
                        return false;
        for (const auto& [record, outside] : outsides_)
            if (OutsideOf(table.records[record]) != outside)
                return false;
        if constexpr (kHasTexts)
            for (const SText& text : texts_)
                if (table.records[text.record].texts[text.index] != text.text)
                    return false;
        return true;
    }

    // Turns the record at `index`, as the edit left it, into the record as it was before.
    void PutBack(size_t index, Rec& record) const
    {
        const auto at = static_cast<uint32_t>(index);
        if constexpr (kHasBlock) {
            auto run = std::lower_bound(runs_.begin(), runs_.end(), at,
                                        [](const SRun& entry, uint32_t key) { return entry.record < key; });
            for (; run != runs_.end() && run->record == at; ++run)
                PutWords(*run, record);
        }
        const auto outside = std::lower_bound(outsides_.begin(), outsides_.end(), at,
                                              [](const auto& entry, uint32_t key) { return entry.first < key; });
        if (outside != outsides_.end() && outside->first == at)
            OutsideOf(record) = outside->second;
        if constexpr (kHasTexts)
            for (const SText& text : texts_)
                if (text.record == at)
                    record.texts[text.index] = text.text;
    }

private:
    static constexpr bool kHasBlock = std::is_base_of_v<SItem, Rec>;
    static constexpr bool kHasTexts = std::is_same_v<Rec, SGeneralRec>;

    // Words first ... first + count - 1 of a record; their values before the edit are values_[values]
    // onwards.
    struct SRun {
        uint32_t record;
        uint16_t first;
        uint16_t count;
        uint32_t values;
    };
    struct SText {
        uint32_t record;
        uint32_t index;  // into SGeneralRec::texts
        std::string text;
    };

    template <class Block>
    void NoteWords(uint32_t record, const Block& before, const Block& now)
    {
        constexpr uint16_t kWords = static_cast<uint16_t>(Rec::kBlockSize / 4);
        for (uint16_t word = 0; word < kWords; ++word) {
            if (std::memcmp(before.data + 4 * word, now.data + 4 * word, 4) == 0)
                continue;
            SRun* last = runs_.empty() ? nullptr : &runs_.back();
            if (last && last->record == record && last->first + last->count == word)
                ++last->count;
            else
                runs_.push_back({record, word, 1, static_cast<uint32_t>(values_.size())});
            values_.push_back(before.Word(word));
        }
    }

    void PutWords(const SRun& run, Rec& record) const
    {
        for (uint32_t k = 0; k < run.count; ++k)
            record.SetWord(static_cast<int>(run.first + k), values_[run.values + k]);
    }

    std::vector<SRun> runs_;  // by record, then word
    std::vector<int32_t> values_;
    std::vector<std::pair<uint32_t, SOutside<Rec>>> outsides_;  // by record
    std::vector<SText> texts_;                                  // generals only; by record
};
