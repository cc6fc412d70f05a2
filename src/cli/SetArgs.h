// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line of `set`, read into what to change: which records, which fields, which values,
// before any file is read. Every fault found here is a usage error.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/CliCommon.h"
#include "savedata/FieldNames.h"

// FIELD=VALUE, resolved: a block word with its 32 bits, or one of a general's texts as stored.
struct SFieldAssignment {
    std::string field;  // as given
    bool isText = false;
    int index = 0;         // word index, or index into SGeneralRec::texts
    bool isFloat = false;  // 功勋: compared as a float in --where
    int32_t value = 0;
    std::string text;  // stored bytes (GBK, Big5 with --traditional)
};

struct SIdRange {
    int32_t first = 0;
    int32_t last = 0;
};

struct SSetRequest {
    std::string file;
    std::optional<std::string> out;
    bool dryRun = false;
    BlockKind kind = BlockKind::General;
    std::string kindName;  // singular, as diff names it: "city"
    bool all = false;
    std::vector<SIdRange> ranges;
    std::vector<SFieldAssignment> assignments;
    std::vector<SFieldAssignment> conditions;  // --where
    bool traditional = false;                   // names stored in Big5 (--traditional)
};

// Fills `request` from the arguments after `set`; returns what is wrong, empty when nothing is.
// Names are stored in GBK, or in Big5 when request.traditional is set beforehand.
std::string ParseSetArgs(const CliArgs& args, SSetRequest& request);
