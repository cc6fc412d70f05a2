// SPDX-License-Identifier: GPL-3.0-or-later
#include "edits/WriteCityValues.h"

#include <utility>

#include "savedata/SaveData.h"

SWriteCityValues::SWriteCityValues(std::vector<int32_t> cityIds, std::array<int32_t, 6> values,
                                   std::array<bool, 6> changed, SStepName name)
    : cityIds_(std::move(cityIds)), values_(values), changed_(changed), name_(std::move(name))
{
}

std::array<int32_t, 6> SWriteCityValues::ReadValues(const SCityRec& city)
{
    std::array<int32_t, 6> values{};
    for (size_t i = 0; i < kCityValueWords.size(); ++i)
        values[i] = city.Word(kCityValueWords[i]);
    return values;
}

void SWriteCityValues::KeepBefore(const SSaveData& data, SDataSnapshot& before) const
{
    before.KeepRecords(data.cityTable, cityIds_);
}

void SWriteCityValues::Write(SSaveData& data) const
{
    for (const int32_t id : cityIds_) {
        const size_t index = data.cityTable.IndexOf(id);
        if (index == 0)
            continue;  // record 0 stands for every unknown id and is never written
        SCityRec& city = data.cityTable.records[index];
        for (size_t i = 0; i < kCityValueWords.size(); ++i)
            if (changed_[i])
                city.SetWord(kCityValueWords[i], values_[i]);
    }
}

SStepName CityEditText(size_t cityCount)
{
    return {UI_COUNT("EditSteps", "修改 %n 座城市"), static_cast<int>(cityCount)};
}
