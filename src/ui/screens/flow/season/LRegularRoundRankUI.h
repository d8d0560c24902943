#pragma once

#include <vector>

#include "career/popups/LRegularRoundRankUIProperties.h"
#include "ui/screens/flow/season/DivisionTabsPanel.h"
#include "ui/screens/flow/season/rows/LRegularRoundRankListView.h"

namespace Pellagon {

// The regular-season standings of the role's league after the round, one division tab at a time,
// by win rate (MPB by group). Building the role's tab records the club's place (and saves); its
// mark compares with the place recorded before this showing.
class LRegularRoundRankUI : public DivisionTabsPanel<LRegularRoundRankUIProperties> {
public:
    LRegularRoundRankListView* listView = nullptr;
    int myOldRank = 0;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void OnRecord(const LRegularRoundRankUIProperties& shown) override;
    void ShowNowDivisionData() override;

private:
    void ShowData(const std::vector<TeamRankData>& clubs);
    // The clubs of the division with a ConfTeam row in one of the league's divisions; the others
    // are logged and left out.
    std::vector<TeamRankData> ClubsOf(int division) const;
    // A group's or division's club rows, its first club leading; the role's row records its place.
    void AddClubRows(std::vector<LRegularRoundRankItemData>& rows, const std::vector<TeamRankData>& clubs);
};

}  // namespace Pellagon
