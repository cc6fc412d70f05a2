// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of `diff`, shared by every command that reports changes field by field (diff, set):
// record kind, record id, field, old value, new value, separated by TABs.

#include <string>

#include "savedata/FieldNames.h"
#include "savedata/SaveData.h"

class SDataSnapshot;
class SNameTables;

class SDiffReport {
public:
    // Streaming: lines go to stdout as they pile up; otherwise they wait for Flush.
    SDiffReport(SNameTables& tables, bool streaming) : tables_(tables), streaming_(streaming) {}

    void Line(const std::string& kind, const std::string& id, const std::string& field, const std::string& oldValue,
              const std::string& newValue);
    // Writes the lines not written yet to stdout.
    void Flush();
    int Lines() const { return lines_; }

    // A stored name shown as UTF-8 (after the display conversion of the Traditional edition).
    std::string ShownText(const std::string& stored);

private:
    SNameTables& tables_;
    bool streaming_;
    std::string text_;
    int lines_ = 0;
};

// The record kind as the lines name it.
inline const char* DiffKindName(const SNationRec&) { return "nation"; }
inline const char* DiffKindName(const SCityRec&) { return "city"; }
inline const char* DiffKindName(const SGeneralRec&) { return "general"; }
inline const char* DiffKindName(const STeamRec&) { return "team"; }
inline const char* DiffKindName(const SFieldRec&) { return "corps"; }
inline const char* DiffKindName(const SThingRec&) { return "item"; }

// The lines for one record against another image of it: its id, the fields after the block (id
// lists, texts), then the block words in order, known words by name and other bytes one by one.
void DiffRecord(SDiffReport& report, const SNationRec& a, const SNationRec& b);
void DiffRecord(SDiffReport& report, const SCityRec& a, const SCityRec& b);
void DiffRecord(SDiffReport& report, const SGeneralRec& a, const SGeneralRec& b);
void DiffRecord(SDiffReport& report, const STeamRec& a, const STeamRec& b);
void DiffRecord(SDiffReport& report, const SFieldRec& a, const SFieldRec& b);
void DiffRecord(SDiffReport& report, const SThingRec& a, const SThingRec& b);

// The lines of an edit of records of one kind: each record it kept, as it was before, against the
// record now.
void DiffEdit(SDiffReport& report, const SDataSnapshot& before, const SSaveData& data, BlockKind kind);
