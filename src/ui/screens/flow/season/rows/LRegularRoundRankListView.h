#pragma once

#include "ui/screens/flow/season/rows/LRegularRoundRankItem.h"
#include "ui/screens/flow/season/rows/SeasonListView.h"

namespace Pellagon {

// The round's standings; new rows scroll to the role's club before they unfold.
class LRegularRoundRankListView : public SeasonListView<LRegularRoundRankItem, LRegularRoundRankItemData> {
public:
    // The first row of the role's club at the top, or the title row just above it; row 0 without
    // one. A list not in the scene scrolls on the next frame.
    void ScrollToSelf();

protected:
    void BeforeUnfold() override { ScrollToSelf(); }
};

}  // namespace Pellagon
