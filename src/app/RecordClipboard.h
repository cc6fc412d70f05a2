// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system clipboard as 复制 and 粘贴 use it: a copy puts the selected rows there as text, and a
// copied city or general in its private type, which any TarnEdit window or process can paste.

#include <QString>

#include <optional>

#include "edits/CopiedRecord.h"

// The copies of TarnEdit's own types the clipboard holds now (none for anything else, for a
// payload that does not read, or for one of another format version).
struct SClipboardCopies {
    std::optional<SCopiedCity> city;
    std::optional<SCopiedGeneral> general;
};
SClipboardCopies ReadClipboardCopies();

// Replaces the clipboard's contents: `rowsText` as plain text and, when given, a copied record.
// False when the clipboard could not be taken (on Windows another program may hold it open) and
// still holds what it held before.
bool PutOnClipboard(const QString& rowsText, const std::optional<SCopiedCity>& city = std::nullopt,
                    const std::optional<SCopiedGeneral>& general = std::nullopt);
