// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Framing of save and custom-general files, shared by the reader and the writer.
//
// Section header, record header and int list head are all 13 bytes with an int32 at byte 9
// (record count, record id, list length). A text is a 9-byte head with its length at byte 5.

#include <cstddef>
#include <cstdint>

namespace saveformat {

constexpr size_t kHeaderSize = 13;
constexpr size_t kHeaderValueOffset = 9;   // count, id or list length inside a 13-byte header
constexpr size_t kRecordTagOffset = 4;     // "Mark" inside a record header

constexpr size_t kTextHeaderSize = 9;
constexpr size_t kTextLengthOffset = 5;
constexpr int32_t kMaxTextLength = 49;

constexpr size_t kItemRecordSize = 53;     // record header, owner id, owner kind, kind, 28 zeros
constexpr size_t kItemOwnerIdOffset = 13;
constexpr size_t kItemOwnerKindOffset = 17;
constexpr size_t kItemKindOffset = 21;
constexpr size_t kItemZeroBytes = 28;
constexpr size_t kItemPrefixRecordSize = 17;

constexpr size_t kFileKindOffset = 512;    // byte 1 here marks a custom-general file
constexpr size_t kMinFileLength = kFileKindOffset + 1;
constexpr size_t kGeneralsHeadLength = 2048;
constexpr size_t kNationCountOffset = 3156;
constexpr size_t kHeaderPairWindow = 21;  // section header, then a record header up to its "Mark"

constexpr int32_t kCustomNameIdBase = 200000;
constexpr int32_t kCustomNameCount = 500;
constexpr int32_t kMaxCustomNameLength = 19;
constexpr size_t kCustomNameIdOffset = 13;
constexpr size_t kCustomNameLengthOffset = 17;
constexpr size_t kCustomNameRecordHead = 21;  // record header, name id, length

constexpr int32_t kMaxTableCount = 65535;     // record indexes are stored as uint16

constexpr unsigned char kMark[4] = {'M', 'a', 'r', 'k'};
constexpr unsigned char kText[4] = {'T', 'e', 'x', 't'};

}  // namespace saveformat
