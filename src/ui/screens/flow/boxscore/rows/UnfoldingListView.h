#pragma once

#include <memory>
#include <vector>

#include "ui/shell/list/MyItemListViewBase.h"

namespace Pellagon {

// A list of the box-score screens: given new rows it rebuilds them and, once the view is ready,
// unfolds the visible rows one after another. Rows sized by their data carry an ItemHeight.
template <class Item, class Data, bool SizedByData = false>
class UnfoldingListView : public MyItemListViewBase<Item, Data> {
public:
    static constexpr float UnfoldSeconds = 0.3f;
    static constexpr float UnfoldGap = 0.02f;

    // Whether the view was ready.
    bool SetRows(std::vector<Data> rows) {
        if (!this->SetData(std::make_shared<std::vector<Data>>(std::move(rows))))
            return false;
        this->showTime = UnfoldSeconds;
        this->gap = UnfoldGap;
        this->PlayReverseAnim();
        return true;
    }

protected:
    void CollectItemsSizes(std::vector<float>& sizes) override {
        MyItemListViewBase<Item, Data>::CollectItemsSizes(sizes);
        if constexpr (SizedByData)
            for (std::size_t i = 0; i < sizes.size() && i < this->Datas()->size(); ++i)
                sizes[i] = (*this->Datas())[i].ItemHeight;
    }
};

}  // namespace Pellagon
