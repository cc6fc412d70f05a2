// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What of a record lies outside its block, as one tuple of references per kind: its id and its
// lists and counts. A general's texts are apart, so that an edit of his equipment keeps no copy of
// them. An item instance has no block: all of it is here.

#include <tuple>
#include <type_traits>

#include "savedata/SaveData.h"

// Rec may be const; the tuple then refers to const members.
template <class Rec>
auto OutsideOf(Rec& r)
{
    using Kind = std::remove_const_t<Rec>;
    if constexpr (std::is_same_v<Kind, SNationRec>)
        return std::tie(r.id, r.things, r.cities, r.fields);
    else if constexpr (std::is_same_v<Kind, SCityRec> || std::is_same_v<Kind, SFieldRec>)
        return std::tie(r.id, r.lists);
    else if constexpr (std::is_same_v<Kind, SGeneralRec>)
        return std::tie(r.id, r.thingCount, r.things);
    else if constexpr (std::is_same_v<Kind, STeamRec>)
        return std::tie(r.id, r.memberCount, r.members);
    else
        return std::tie(r.ownerKind, r.kind, r.ownerId, r.id);
}

namespace recordparts {
template <class Refs>
struct SValues;
template <class... T>
struct SValues<std::tuple<T&...>> {
    using type = std::tuple<std::remove_const_t<T>...>;
};
}  // namespace recordparts

// The values of OutsideOf, kept apart from the record.
template <class Rec>
using SOutside = typename recordparts::SValues<decltype(OutsideOf(std::declval<Rec&>()))>::type;
