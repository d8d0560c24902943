#pragma once

#include "ui/screens/flow/season/rows/ClubRankItem.h"
#include "ui/screens/flow/season/rows/SeasonListView.h"

namespace Pellagon {

// The standings list of the club tab's league-rank screen: rows 64 or 50 high, unfolding one after
// another once the role's club has been scrolled into view.
class ClubRankListView : public SeasonListView<ClubRankItem, ClubRankItemData> {
public:
    // The role's club's row at the top, or the title row just above it; row 0 without one. A list
    // not in the scene scrolls on the next frame.
    void ScrollToSelf();
    // The row ScrollToSelf puts at the top.
    int SelfIndex() const;

protected:
    void BeforeUnfold() override { ScrollToSelf(); }
};

}  // namespace Pellagon
