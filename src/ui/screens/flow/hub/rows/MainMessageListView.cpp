/*
 * Passes new rows to the base list and sets the unfold timing and plays the animation only if the
 * base accepts them.
 */
#include "ui/screens/flow/hub/rows/MainMessageListView.h"

namespace Pellagon {

bool MainMessageListView::SetData(std::shared_ptr<std::vector<MainMessageItemData>> datas) {
    if (!MyItemListViewBase::SetData(std::move(datas)))
        return false;
    showTime = ShowSeconds;
    gap = GapSeconds;
    PlayReverseAnim();
    return true;
}

void MainMessageListView::Start() {
    ListView::Start();
    SetData();
}

}  // namespace Pellagon
