// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One named word of a record's block: the name the command-line diff prints and set takes, and
// the values the word holds. Each record kind lists its named words in its layout header.

#include "savedata/ValueRange.h"

struct SWordName {
    int word;
    const char* name;
    SValueRange values = kInt32Values;
};
