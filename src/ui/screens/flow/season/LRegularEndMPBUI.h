#pragma once

#include "career/popups/LRegularEndUIProperties.h"
#include "ui/screens/flow/season/LRegularEndPanel.h"
#include "ui/screens/flow/season/rows/LRegularEndListView.h"

namespace Pellagon {

// The end of the MPB regular season: each division's title, also without clubs, and its first
// four by win rate as seeds 1 to 4.
class LRegularEndMPBUI
    : public LRegularEndPanel<LRegularEndMPBUIProperties, LRegularEndMPBListView, LRegularEndMPBItemData> {
protected:
    void AddDivisionRows(const ConfDivision& division, const std::vector<TeamRankData>& clubs) override;
};

}  // namespace Pellagon
