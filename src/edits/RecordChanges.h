// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an edit changed in the records of one kind, as they were before it: the block words that
// differ, the parts outside the block (RecordParts.h) that differ, and a general's texts that
// differ. An undo step keeps only this, so that it costs what the edit changed: one word of 1999
// generals is 1999 words, not 1999 records.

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
    // once each, in any order; Finish ends the noting.
    void Note(size_t index, const Rec& before, const Rec& now)
    {
        const auto record = static_cast<uint32_t>(index);
        if constexpr (kHasBlock) {
            if (std::memcmp(before.data, now.data, Rec::kBlockSize) != 0)
                for (uint32_t word = 0; word < kWords; ++word)
                    if (std::memcmp(before.data + 4 * word, now.data + 4 * word, 4) != 0)
                        words_.push_back({record, word, before.Word(static_cast<int>(word))});
        }
        if (OutsideOf(before) != OutsideOf(now))
            outsides_.emplace_back(record, SOutside<Rec>(OutsideOf(before)));
        if constexpr (kHasTexts) {
            for (uint32_t text = 0; text < before.texts.size(); ++text)
                if (before.texts[text] != now.texts[text])
                    texts_.push_back({record, text, before.texts[text]});
        }
    }

    // Sorts what was noted by record, so that PutBack finds a record's changes, and gives back the
    // room the noting left over.
    void Finish()
    {
        std::sort(words_.begin(), words_.end(), [](const SWord& a, const SWord& b) {
            return std::pair(a.record, a.word) < std::pair(b.record, b.word);
        });
        std::sort(outsides_.begin(), outsides_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::sort(texts_.begin(), texts_.end(), [](const SText& a, const SText& b) {
            return std::pair(a.record, a.index) < std::pair(b.record, b.index);
        });
        words_.shrink_to_fit();
        outsides_.shrink_to_fit();
        texts_.shrink_to_fit();
    }

    bool Empty() const { return words_.empty() && outsides_.empty() && texts_.empty(); }

    // Puts every noted value back into the table.
    void Restore(SRecordTable<Rec>& table) const
    {
        if constexpr (kHasBlock)
            for (const SWord& word : words_)
                table.records[word.record].SetWord(static_cast<int>(word.word), word.value);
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
            for (const SWord& word : words_)
                if (table.records[word.record].Word(static_cast<int>(word.word)) != word.value)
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
            const auto words = std::equal_range(words_.begin(), words_.end(), SWord{at, 0, 0},
                                                [](const SWord& a, const SWord& b) { return a.record < b.record; });
            for (auto word = words.first; word != words.second; ++word)
                record.SetWord(static_cast<int>(word->word), word->value);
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
    static constexpr uint32_t kWords = [] {
        if constexpr (kHasBlock)
            return static_cast<uint32_t>(Rec::kBlockSize / 4);
        else
            return uint32_t{0};
    }();

    struct SWord {
        uint32_t record;
        uint32_t word;
        int32_t value;
    };
    struct SText {
        uint32_t record;
        uint32_t index;  // into SGeneralRec::texts
        std::string text;
    };

    std::vector<SWord> words_;
    std::vector<std::pair<uint32_t, SOutside<Rec>>> outsides_;
    std::vector<SText> texts_;  // generals only
};
