// SPDX-License-Identifier: GPL-3.0-or-later
#include "edits/PasteGenerals.h"

#include <utility>

#include "savedata/Accessors.h"
#include "savedata/GeneralLayout.h"

SPasteGenerals::SPasteGenerals(SGeneralRec mask, SGeneralRec source, std::vector<int32_t> generalIds, SStepName name)
    : mask_(std::move(mask)), source_(std::move(source)), generalIds_(std::move(generalIds)), name_(std::move(name))
{
}

void SPasteGenerals::KeepBefore(const SSaveData& data, SDataSnapshot& before) const
{
    // Room for all the generals is made once rather than growing with each id.
    before.MakeRoom<SGeneralRec>(generalIds_.size());
    for (const int32_t id : generalIds_)
        before.KeepGeneralWithEquipment(data, id);
}

void SPasteGenerals::Write(SSaveData& data) const
{
    for (const int32_t id : generalIds_)
        PasteGeneral(mask_, source_, data.generalTable, id, data.context.nameTables);
}

void FillPasteMask(SGeneralRec& mask)
{
    using namespace generalword;
    for (int word = 0; word < kCopiedWords; ++word) {
        int32_t value = 1;
        if (word >= kFirstBitSet && word <= kLastBitSet)
            value = -1;  // the ability bit sets merge bit by bit
        else if ((word >= kIsEvent && word <= kSex) || (word >= kPortrait && word <= kLastIdentityWord))
            value = 0;
        mask.SetWord(word, value);
    }
}
