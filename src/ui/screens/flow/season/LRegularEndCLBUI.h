#pragma once

#include "career/popups/LRegularEndUIProperties.h"
#include "ui/screens/flow/season/LRegularEndPanel.h"
#include "ui/screens/flow/season/rows/LRegularEndListView.h"

namespace Pellagon {

// The end of the CLB regular season: each division with clubs shows its first four by win rate
// with their games behind.
class LRegularEndCLBUI
    : public LRegularEndPanel<LRegularEndCLBUIProperties, LRegularEndCLBListView, LRegularEndCLBItemData> {
protected:
    void AddDivisionRows(const ConfDivision& division, const std::vector<TeamRankData>& clubs) override;
};

}  // namespace Pellagon
