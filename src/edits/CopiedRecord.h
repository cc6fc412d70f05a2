// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A copied city or general as it travels on the system clipboard, so that another window or
// another TarnEdit process can paste it: what 复制 takes from the record, with the kind of file
// and the 繁体版 setting it was taken under, in a private type that carries its version. Reading
// is strict: a payload cut short, damaged, of another version or of another kind is no copy.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "savedata/CityLayout.h"
#include "savedata/GeneralLayout.h"
#include "savedata/SaveData.h"

// The clipboard types. A later format gets a new name, so that this program never reads it.
inline constexpr char kCopiedCityType[] = "application/x-tarnedit-city-v1";
inline constexpr char kCopiedGeneralType[] = "application/x-tarnedit-general-v1";

struct SCopiedOrigin {
    int32_t fileKind = FILE_KIND_SAVE;
    bool traditional = false;  // 繁体版 was on
};

struct SCopiedCity {
    std::array<int32_t, kCityValueWords.size()> values{};  // in the order of kCityValueWords
    SCopiedOrigin origin;
};

struct SCopiedGeneral {
    std::array<int32_t, generalword::kCopiedWords> words{};
    std::array<std::string, 3> texts;  // 字, 旗号, 姓名 as the player reads them (UTF-8)
    // From a save: the item kinds GetEquipmentKinds gave (count, weapon, mount, tool).
    std::optional<std::array<int32_t, 4>> equipment;
    SCopiedOrigin origin;
};

std::string EncodeCopiedCity(const SCopiedCity& city);
std::string EncodeCopiedGeneral(const SCopiedGeneral& general);
std::optional<SCopiedCity> DecodeCopiedCity(std::string_view payload);
std::optional<SCopiedGeneral> DecodeCopiedGeneral(std::string_view payload);

// From the view's clipboards after a copy in the file of `context`: the city clipboard's six
// values; the general clipboard (CopyGeneral's words and texts, the texts as shown) with, from a
// save, the equipment kinds the copy captured (`equipment`: count and the three kinds).
SCopiedCity CopiedCity(const SCityRec& cityClipboard, const SFileContext& context);
SCopiedGeneral CopiedGeneral(const SGeneralRec& generalClipboard, const std::array<int32_t, 4>& equipment,
                             const SFileContext& context);

// Back into the clipboards a paste reads, for a file whose names are stored as `traditional`
// says. A text the code page cannot hold is left empty: a paste keeps the target's texts anyway.
// Equipment kinds, when the copy carries them, go into the mask's count and slots; a copy from a
// custom-general file leaves the mask's kinds as they were, as a copy there does.
void TakeCopiedCity(const SCopiedCity& copied, SCityRec& cityClipboard);
void TakeCopiedGeneral(const SCopiedGeneral& copied, bool traditional, SGeneralRec& generalClipboard,
                       SGeneralRec& pasteMask);
