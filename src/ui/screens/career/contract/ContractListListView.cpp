/*
 * Sets this list's row timing before the base takes the rows, then unfolds them when the base
 * returns true.
 */
#include "ui/screens/career/contract/ContractListListView.h"

#include <utility>

namespace Pellagon {

void ContractListListView::SetData(std::shared_ptr<std::vector<ContractListItemData>> datas) {
    showTime = RowShowSeconds;
    gap = RowGapSeconds;
    if (MyItemListViewBase::SetData(std::move(datas)))
        PlayReverseAnim();
}

}  // namespace Pellagon
