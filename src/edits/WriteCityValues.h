// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes chosen values of the city block into a set of cities: the city dialog's result and a
// city paste. Only the words marked in the change record are written.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "edits/EditOperation.h"
#include "savedata/CityLayout.h"

class SWriteCityValues : public SEditOperation {
public:
    // values: the six values in the order of kCityValueWords; changed: which of them to write.
    SWriteCityValues(std::vector<int32_t> cityIds, std::array<int32_t, 6> values, std::array<bool, 6> changed,
                     SStepName name);

    // The six values of a city, in the order of kCityValueWords.
    static std::array<int32_t, 6> ReadValues(const SCityRec& city);

    std::string Text() const override { return name_.Text(); }
    BlockKind EditedKind() const override { return BlockKind::City; }

protected:
    void KeepBefore(const SSaveData& data, SDataSnapshot& before) const override;
    void Write(SSaveData& data) const override;

private:
    std::vector<int32_t> cityIds_;
    std::array<int32_t, 6> values_;
    std::array<bool, 6> changed_;
    SStepName name_;
};

// "修改 N 座城市"
SStepName CityEditText(size_t cityCount);
