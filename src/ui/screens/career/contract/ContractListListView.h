#pragma once

#include "ui/screens/career/contract/ContractListItem.h"
#include "ui/screens/career/contract/ContractListItemData.h"
#include "ui/shell/list/MyItemListViewBase.h"

#include <memory>
#include <vector>

namespace Pellagon {

// The contract list: its rows unfold quicker than the base's, one after another.
class ContractListListView : public MyItemListViewBase<ContractListItem, ContractListItemData> {
public:
    static constexpr float RowShowSeconds = 0.3f;
    static constexpr float RowGapSeconds = 0.02f;

    // The rows unfold only when the list view is up; before, they show when it starts.
    void SetData(std::shared_ptr<std::vector<ContractListItemData>> datas);
};

}  // namespace Pellagon
