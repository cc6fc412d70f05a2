// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 增加 in a custom-general file: the next record of the general table becomes a general (a blank
// one, shown as "未知N" with its id N = its position). Nothing happens at 99 generals or more.

#include "edits/EditOperation.h"

class SAddGeneral : public SEditOperation {
public:
    static constexpr int32_t kMaxGenerals = 99;

    std::string Text() const override { return UiText("EditSteps", "增加武将"); }
    bool ChangesRows() const override { return true; }
    BlockKind EditedKind() const override { return BlockKind::General; }

protected:
    void KeepBefore(const SSaveData& data, SDataSnapshot& before) const override;
    void Write(SSaveData& data) const override;

private:
    static bool CanAdd(const SSaveData& data);
};
