// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The city record's block (880 bytes): the words the editor knows by name. Every other word is
// carried through unchanged.

#include <array>
#include <cstdint>

#include "savedata/SaveData.h"
#include "savedata/WordName.h"

namespace cityword {

inline constexpr int kNation = 0;  // the owning nation's id
inline constexpr int kTerrain = 2;  // not shown by the editor; the demo generator fills it
inline constexpr int kPopulation = 134;
inline constexpr int kSupport = 135;  // 民心
inline constexpr int kMoney = 136;
inline constexpr int kDefence = 137;
inline constexpr int kDevelopment = 138;
inline constexpr int kUnshown = 139;  // between the values, but shown and carried by none of them
inline constexpr int kReserve = 140;  // 预备兵

}  // namespace cityword

// The six values the city page shows, the city dialog edits and copy and paste carry, in that
// order: 人口, 民心, 金钱, 防御, 开发, 预备兵.
inline constexpr std::array<int, 6> kCityValueWords = {cityword::kPopulation, cityword::kSupport,
                                                       cityword::kMoney,      cityword::kDefence,
                                                       cityword::kDevelopment, cityword::kReserve};

inline constexpr SWordName kCityWordNames[] = {
    {cityword::kNation, "国家"},  {cityword::kPopulation, "人口"},  {cityword::kSupport, "民心"},
    {cityword::kMoney, "金钱"},   {cityword::kDefence, "防御"},     {cityword::kDevelopment, "开发"},
    {cityword::kReserve, "预备兵"},
};

inline int32_t CityNation(const SCityRec& city) { return city.Word(cityword::kNation); }
