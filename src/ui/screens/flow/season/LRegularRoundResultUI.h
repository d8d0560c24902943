#pragma once

#include <vector>

#include "career/popups/LRegularRoundResultUIProperties.h"
#include "ui/screens/flow/season/DivisionTabsPanel.h"
#include "ui/screens/flow/season/rows/LRegularRoundResultListView.h"

namespace Pellagon {

// The results of every game of the round's regular-season match day in the role's league, one
// division tab at a time; it opens on the division whose games hold the role's club.
class LRegularRoundResultUI : public DivisionTabsPanel<LRegularRoundResultUIProperties> {
public:
    LRegularRoundResultListView* listView = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void OnRecord(const LRegularRoundResultUIProperties& shown) override;
    void ShowNowDivisionData() override;

private:
    void ShowData(int division, const std::vector<DTOs::ClubScheduleItemDto>& games);
};

}  // namespace Pellagon
