#pragma once

#include "platform/ui/ScrollRect.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Pellagon::Platform::UI {

// One row on screen: a copy of the row template and the item it shows. Adapters derive their own
// holders to keep the views they fill.
class ViewsHolder {
public:
    virtual ~ViewsHolder() = default;

    GameObject* root = nullptr;
    RectTransform* rect = nullptr;
    int itemIndex = -1;

    // Makes the root a copy of the template under parent, shown, then collects the views.
    void Init(const GameObject& rowTemplate, GameObject& parent, int index);
    // Finds the views the holder fills on its root; runs once, after the root is made.
    virtual void CollectViews() {}
};

// A scrolling list of any number of items over a scroll view, laid out one after another along
// one axis. Only the rows in view exist: a row that leaves the view goes to a pool of holders
// and comes back for an item that comes into view, filled again by the adapter (the class that
// derives from this one). Each item's size along the axis comes from the adapter; the content
// (a child of the viewport, made when not set) is as long as all of them. Positions along the
// list are units from the content's start; the normalised position is 1 at the start and 0 at
// the end. An index out of range is logged as an error naming the list and the index.
class ListView : public ScrollRect {
public:
    enum class Orientation { Vertical, Horizontal };
    static void DeclareFields(FieldList& fields);

    GameObject* rowTemplate = nullptr;  // hidden at start; each row is a copy
    Orientation orientation = Orientation::Vertical;
    float spacing = 0;
    float paddingStart = 0;
    float paddingEnd = 0;
    float defaultItemSize = 0;  // 0: the row template's size along the axis

    bool IsInitialized() const { return initialized_; }
    int ItemsCount() const { return int(sizes_.size()); }

    // Every row is filled again; the scroll position is kept within the new length, and the
    // movement stops unless asked to go on.
    void ResetItems(int count, bool keepVelocity = false);
    // The items at and after index move on by count (or back, on removal).
    void InsertItems(int index, int count);
    void RemoveItems(int index, int count);

    // The holder showing the item, or none when the item is not in view.
    ViewsHolder* VisibleHolder(int index);
    const std::vector<std::unique_ptr<ViewsHolder>>& VisibleHolders() const { return visible_; }
    // Holders made so far: the ones in view and the pooled ones.
    int HoldersCount() const { return int(visible_.size() + pooled_.size()); }

    // Puts the item's point at itemPivot (0 its start, 1 its end) at offset (0 the viewport's
    // start, 1 its end), kept within the content.
    void ScrollTo(int index, float offset = 0, float itemPivot = 0);
    // The same on the next frame, when the layout has settled (a list just shown or resized).
    void ScrollToNextFrame(int index, float offset = 0, float itemPivot = 0);
    // 1 at the start (also while all of the content fits), 0 at the end; set within 0..1.
    float GetNormalizedPosition() const;
    void SetNormalizedPosition(float position);
    using ScrollRect::SetNormalizedPosition;
    float ItemSize(int index) const;
    // The item's start along the list, in units from the content's start.
    float ItemStart(int index) const;
    float ContentLength() const;
    float ViewportLength() const;
    // How far the content has moved from its start, in units.
    float ScrollOffset() const;

    // Adapters that override these call the list's own first.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

protected:
    // The adapter's holder for an item: a ViewsHolder (or a derived one) that it has Init from the
    // row template under the content. The default makes a plain one.
    virtual std::unique_ptr<ViewsHolder> CreateViewsHolder(int index);
    // Fills a holder for its item index.
    virtual void UpdateViewsHolder(ViewsHolder& holder) = 0;
    // Sizes of every item along the axis, after each change: kept ones as they were, new ones at
    // the default size; the adapter may change any.
    virtual void CollectItemsSizes(std::vector<float>& /*sizes*/) {}

    // The template whose size along the axis is the default item size.
    virtual const GameObject* ItemTemplate() const { return rowTemplate; }
    float DefaultItemSize() const;
    RectTransform& Content();
    // Logs an error naming the list and the index when it lies outside 0..count-1.
    bool CheckIndex(int index, int count, std::string_view asked) const;
    // Logs an error naming the list when a count of items is negative.
    bool CheckCount(int count, std::string_view asked) const;

private:
    int Axis() const { return orientation == Orientation::Vertical ? 1 : 0; }
    void SetUpContent();
    void Resize(bool keepVelocity);
    // Brings the rows in view up to date: pools the ones that left, fills the ones that came.
    void Refresh();
    void RefreshOnce();
    void RefillAll();
    void Place(ViewsHolder& holder) const;
    // The first and one past the last item in view.
    std::pair<int, int> VisibleRange() const;
    void ScrollToOffset(float offset);

    struct PendingScroll {
        int index;
        float offset, itemPivot;
        std::uint64_t frame;
    };

    std::vector<float> sizes_;
    std::vector<float> starts_;  // each item's start, then where one more would start
    std::vector<std::unique_ptr<ViewsHolder>> visible_;  // by item index
    std::vector<std::unique_ptr<ViewsHolder>> pooled_;
    std::optional<PendingScroll> pendingScroll_;
    bool initialized_ = false;
    bool refreshing_ = false;
    bool refreshAgain_ = false;
};

constexpr auto EnumNames(ListView::Orientation) {
    using enum ListView::Orientation;
    return std::array{std::pair{Vertical, "Vertical"}, std::pair{Horizontal, "Horizontal"}};
}

}  // namespace Pellagon::Platform::UI
