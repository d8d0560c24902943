#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "ui/shell/list/MyItemListViewBase.h"

namespace Pellagon {

// A list of the season's pop-ups: rows sized by their ItemHeight, unfolding one after another
// whenever new rows arrive in a ready list, and once more when rows given earlier show as the
// list starts.
template <class Item, class Data>
class SeasonListView : public MyItemListViewBase<Item, Data> {
    using Base = MyItemListViewBase<Item, Data>;

public:
    static constexpr float RowShowSeconds = 0.3f;
    static constexpr float RowGapSeconds = 0.02f;

    // False while the list has not started; the rows then show when it starts.
    bool SetData(std::vector<Data> rows) {
        const bool ready = Base::SetData(std::make_shared<std::vector<Data>>(std::move(rows)));
        if (ready)
            AfterRowsSet();
        return ready;
    }

    void Start() override {
        Base::Start();
        AfterRowsSet();
    }

protected:
    // A list whose screen plays the unfold itself.
    bool unfoldOnSet = true;

    // Runs on new rows in a ready list, before they unfold.
    virtual void BeforeUnfold() {}

    void CollectItemsSizes(std::vector<float>& sizes) override {
        for (std::size_t i = 0; i < sizes.size(); ++i)
            sizes[i] = this->listData[int(i)].ItemHeight;
    }

private:
    void AfterRowsSet() {
        this->showTime = RowShowSeconds;
        this->gap = RowGapSeconds;
        BeforeUnfold();
        if (unfoldOnSet)
            this->PlayReverseAnim();
    }
};

}  // namespace Pellagon
