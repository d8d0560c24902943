#pragma once

#include <memory>
#include <vector>

#include "ui/screens/flow/hub/rows/MainMessageItem.h"
#include "ui/shell/list/MyItemListViewBase.h"

namespace Pellagon {

// The main screen's messages: each new list rebuilds the rows and unfolds the visible ones.
class MainMessageListView : public MyItemListViewBase<MainMessageItem, MainMessageItemData> {
public:
    static constexpr float ShowSeconds = 0.3f;
    static constexpr float GapSeconds = 0.02f;

    bool SetData(std::shared_ptr<std::vector<MainMessageItemData>> datas = nullptr);
    void Start() override;
};

}  // namespace Pellagon
