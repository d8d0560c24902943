#pragma once

#include "platform/tween/TweenEngine.h"
#include "platform/ui/ListData.h"
#include "platform/ui/ListView.h"
#include "platform/ui/RectTransform.h"
#include "ui/shell/list/ItemViewsHolder.h"

#include <memory>
#include <optional>
#include <vector>

namespace Pellagon {

// The list view's own parameters (row template, axis, spacing) are the adapter's item parameters.
using ItemParams = Platform::UI::ListView;

// A scrolling list of row records: T1 the row component, T2 the record, T3 the holder. A screen
// hands it its records; the rows in view are filled through T1::SetData(index, record).
template <class T1, class T2, class T3 = ItemViewsHolder<T1, T2>>
class MyItemListViewBase : public Platform::UI::ListView {
public:
    bool isFirstShow = true;
    Platform::UI::ListData<T2> listData{*this};
    Platform::Sequence reverseAnimSeq;
    float showTime = 0.5f;
    float gap = 0.05f;

    const std::shared_ptr<std::vector<T2>>& Datas() const { return datas_; }

    // A given list replaces the records (the list itself is kept). Before the view has started it
    // gives false, and the records show when it starts.
    bool SetData(std::shared_ptr<std::vector<T2>> datas = nullptr) {
        if (datas != nullptr)
            datas_ = std::move(datas);
        if (!IsInitialized())
            return false;
        listData.ResetItems(*datas_, listData.Count() != int(datas_->size()));
        isFirstShow = false;
        return true;
    }

    // Visible rows flip into view one after another, gap seconds apart, each over showTime.
    void PlayReverseAnim() {
        if (!IsInitialized())
            return;
        reverseAnimSeq.Kill();
        reverseAnimSeq = Platform::TweenEngine::Current().NewSequence();
        int k = 0;
        for (const auto& holder : VisibleHolders()) {
            auto* views = static_cast<T3&>(*holder).Views();
            if (views == nullptr)
                continue;
            auto& rect = Platform::UI::RectOf(*views);
            rect.SetLocalScale({1, 0, 0});
            auto y = std::make_shared<float>(-1.0f);
            reverseAnimSeq.Insert(gap * float(k++),
                                  Platform::TweenEngine::Current()
                                      .To([y] { return *y; },
                                          [y, &rect](float v) {
                                              *y = v;
                                              rect.SetLocalScale({1, v, 0});
                                          },
                                          1.0f, showTime)
                                      .SetTarget(rect));
        }
    }

    void Start() override {
        ListView::Start();
        SetData();
    }
    void OnDisable() override {
        ListView::OnDisable();
        isFirstShow = true;
    }

protected:
    std::unique_ptr<Platform::UI::ViewsHolder> CreateViewsHolder(int index) override {
        auto holder = std::make_unique<T3>();
        holder->Init(*rowTemplate, Content().Object(), index);
        return holder;
    }
    void UpdateViewsHolder(Platform::UI::ViewsHolder& holder) override {
        auto& typed = static_cast<T3&>(holder);
        if (typed.item != nullptr)
            typed.item->SetData(holder.itemIndex, listData[holder.itemIndex]);
    }

private:
    std::shared_ptr<std::vector<T2>> datas_ = std::make_shared<std::vector<T2>>();
};

}  // namespace Pellagon
