/*
 * Shows a long list with few row objects by making rows just for the items in view and reusing
 * them. Each change to the items updates sizes_, from which Resize computes starts_ and the
 * content's length; a binary search over starts_ then turns the scroll offset into the range of
 * items to show. Holders move between visible_ and pooled_, and one is filled when it comes from
 * the pool or is new. Until Start has run, item changes just record sizes and starts, and a scroll
 * is kept for later. Content moves come back through onValueChanged, so a fill can re-enter the
 * refresh, which the two refresh flags handle.
 */
#include "platform/ui/ListView.h"

#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ui/UITexts.h"

#include <fmt/format.h>

#include <algorithm>

namespace Pellagon::Platform::UI {
namespace {

// The frame of a scroll asked for before the list started: it runs on the list's first update.
constexpr std::uint64_t kAtStart = ~std::uint64_t{0};

}  // namespace

// The copy is switched on because Start hides the template it is made from. CollectViews comes
// last so that an override can already use root, rect and itemIndex.
void ViewsHolder::Init(const GameObject& rowTemplate, GameObject& parent, int index) {
    root = &parent.OwnerScene().Instantiate(rowTemplate, &parent);
    root->SetActive(true);
    rect = &RectOf(*root);
    itemIndex = index;
    CollectViews();
}

void ListView::DeclareFields(FieldList& fields) {
    ScrollRect::DeclareFields(fields);
    fields.Add("rowTemplate", &ListView::rowTemplate)
        .Add("orientation", &ListView::orientation)
        .Add("spacing", &ListView::spacing)
        .Add("paddingStart", &ListView::paddingStart)
        .Add("paddingEnd", &ListView::paddingEnd)
        .Add("defaultItemSize", &ListView::defaultItemSize);
}

// The caller picks count to suit the question: InsertItems passes one more than the number of
// items, as inserting right after the last item is valid.
bool ListView::CheckIndex(int index, int count, std::string_view asked) const {
    if (index >= 0 && index < count)
        return true;
    EngineLog::Error(fmt::format(fmt::runtime(UITexts::ListIndexOutOfRange), Object().Path(), asked, index, count - 1));
    return false;
}

bool ListView::CheckCount(int count, std::string_view asked) const {
    if (count >= 0)
        return true;
    EngineLog::Error(fmt::format(fmt::runtime(UITexts::ListBadCount), Object().Path(), asked, count));
    return false;
}

// A positive defaultItemSize wins over the template. Without a template, or when it has no
// RectTransform, the field is returned even if it is 0, so items then start with no length.
float ListView::DefaultItemSize() const {
    const GameObject* sized = ItemTemplate();
    const auto* rect = sized != nullptr ? sized->GetComponent<RectTransform>() : nullptr;
    if (defaultItemSize > 0 || rect == nullptr)
        return defaultItemSize;
    return rect->Size()[Axis()];
}

RectTransform& ListView::Content() {
    if (content == nullptr)
        SetUpContent();
    return *content;
}

void ListView::ResetItems(int count, bool keepVelocity) {
    if (!CheckCount(count, "reset to"))
        return;
    sizes_.assign(std::size_t(count), DefaultItemSize());
    // The adapter gets sizes_ itself. ItemsCount is this vector's length, so an override may
    // change the values but must keep the number of entries.
    CollectItemsSizes(sizes_);
    Resize(keepVelocity);
}

void ListView::InsertItems(int index, int count) {
    if (!CheckIndex(index, ItemsCount() + 1, "insert at") || !CheckCount(count, "insert") || count == 0)
        return;
    sizes_.insert(sizes_.begin() + index, std::size_t(count), DefaultItemSize());
    CollectItemsSizes(sizes_);
    Resize(true);
}

void ListView::RemoveItems(int index, int count) {
    // A count of 0 leaves before the index checks, since the last index would come out below the
    // first. With 10 items, removing 3 from index 8 asks for index 10, so it is logged and nothing
    // is removed.
    if (!CheckCount(count, "remove") || count == 0 || !CheckIndex(index, ItemsCount(), "remove from") ||
        !CheckIndex(index + count - 1, ItemsCount(), "remove to"))
        return;
    sizes_.erase(sizes_.begin() + index, sizes_.begin() + index + count);
    CollectItemsSizes(sizes_);
    Resize(true);
}

void ListView::Resize(bool keepVelocity) {
    // There is one more start than there are items. With paddingStart 10, spacing 5 and sizes 100
    // and 50, the starts are 10, 115 and 170; ContentLength takes the last one and drops the
    // spacing that follows the final item.
    starts_.assign(sizes_.size() + 1, paddingStart);
    for (std::size_t i = 0; i < sizes_.size(); ++i)
        starts_[i + 1] = starts_[i] + sizes_[i] + spacing;
    if (!keepVelocity)
        StopMovement();
    // Before Start the sizes and starts are enough; Start calls Resize again to size the content
    // and make the rows.
    if (!initialized_)
        return;
    Vec2 size = Content().SizeDelta();
    size[Axis()] = ContentLength();
    content->SetSizeDelta(size);
    // Scrolling to the current offset looks idle but clamps it to the new length, so a list that
    // got shorter doesn't stay scrolled past its end. The rows are refilled after that because an
    // index may now mean another item.
    ScrollToOffset(ScrollOffset());
    RefillAll();
}

float ListView::ItemSize(int index) const { return CheckIndex(index, ItemsCount(), "size of") ? sizes_[index] : 0; }

float ListView::ItemStart(int index) const {
    return CheckIndex(index, ItemsCount(), "start of") ? starts_[index] : 0;
}

float ListView::ContentLength() const {
    if (sizes_.empty())
        return paddingStart + paddingEnd;
    return starts_.back() - spacing + paddingEnd;
}

float ListView::ViewportLength() const { return View().Size()[Axis()]; }

// The offset grows toward the end of the list on both axes. With y up, the content rises to show
// later rows, so y is used as it is; a horizontal content moves left, so x is negated.
float ListView::ScrollOffset() const {
    if (content == nullptr)
        return 0;
    Vec2 position = content->AnchoredPosition();
    return orientation == Orientation::Vertical ? position.y : -position.x;
}

void ListView::ScrollToOffset(float offset) {
    if (content == nullptr)
        return;
    // Content of 1000 in a viewport of 300 allows offsets 0 to 700. Content shorter than the
    // viewport gives an upper bound of 0 and stays at its start.
    offset = std::clamp(offset, 0.0f, std::max(0.0f, ContentLength() - ViewportLength()));
    Vec2 position = content->AnchoredPosition();
    position[Axis()] = orientation == Orientation::Vertical ? offset : -offset;
    MoveContent(position);
}

void ListView::ScrollTo(int index, float offset, float itemPivot) {
    if (!CheckIndex(index, ItemsCount(), "scroll to"))
        return;
    if (!initialized_) {
        // There is one pending slot, so a later request replaces an earlier one. The frame
        // kAtStart differs from any real frame count, which lets the first Update run it.
        pendingScroll_ = PendingScroll{index, offset, itemPivot, kAtStart};
        return;
    }
    StopMovement();
    // For an item starting at 500 with size 100, itemPivot 0.5 and offset 0.5 in a viewport of
    // 300, this is 500 + 50 - 150 = 400, which centres the item.
    ScrollToOffset(starts_[index] + itemPivot * sizes_[index] - offset * ViewportLength());
    Refresh();
}

void ListView::ScrollToNextFrame(int index, float offset, float itemPivot) {
    // Update waits until the frame count differs from this one. The index isn't checked here but
    // in ScrollTo when the request runs, against the items of that moment.
    std::uint64_t frame = Engine::HasCurrent() ? Engine::Current().FrameCount() : 0;
    pendingScroll_ = PendingScroll{index, offset, itemPivot, frame};
}

float ListView::GetNormalizedPosition() const {
    float scrollable = ContentLength() - ViewportLength();
    // Content of 1000 in a viewport of 300 at offset 175 gives 1 - 175 / 700 = 0.75. The test for
    // content that fits also avoids dividing by zero.
    return scrollable <= 0 ? 1 : 1 - ScrollOffset() / scrollable;
}

void ListView::SetNormalizedPosition(float position) {
    ScrollToOffset((1 - position) * (ContentLength() - ViewportLength()));
}

ViewsHolder* ListView::VisibleHolder(int index) {
    if (!CheckIndex(index, ItemsCount(), "visible holder of"))
        return nullptr;
    for (const auto& holder : visible_)
        if (holder->itemIndex == index)
            return holder.get();
    return nullptr;
}

void ListView::Awake() {
    ScrollRect::Awake();
    // The base class raises this after each actual move of the content, so rows are brought up to
    // date within the move itself.
    onValueChanged.Add([this](Vec2) { Refresh(); });
}

void ListView::Start() {
    if (ItemTemplate() == nullptr)
        EngineLog::Error(fmt::format(fmt::runtime(UITexts::ListWithoutTemplate), Object().Path()));
    if (rowTemplate != nullptr)
        rowTemplate->SetActive(false);
    SetUpContent();
    // Must be set before Resize, which otherwise returns before it sizes the content and fills the
    // rows.
    initialized_ = true;
    Resize(true);
}

void ListView::Update() {
    ScrollRect::Update();
    if (pendingScroll_ && Engine::HasCurrent() && Engine::Current().FrameCount() != pendingScroll_->frame) {
        // The request is copied and cleared before it runs, because ScrollTo or a fill inside it
        // may store a new one, and clearing afterwards would lose that.
        PendingScroll scroll = *pendingScroll_;
        pendingScroll_.reset();
        ScrollTo(scroll.index, scroll.offset, scroll.itemPivot);
    }
    // Refreshes even when nothing scrolled, since a viewport that changed size alters the range in
    // view without raising onValueChanged.
    Refresh();
}

void ListView::OnDisable() { StopMovement(); }

void ListView::SetUpContent() {
    // These flags let MoveContent change the list's own axis and hold the other one still.
    horizontal = orientation == Orientation::Horizontal;
    vertical = !horizontal;
    if (content == nullptr)
        content = &RectOf(View().Object().AddChild("Content"));
    // The content is pinned to the viewport's start edge and stretched across it, with its pivot
    // on that edge. An anchored position of 0 therefore means the start of the list, which
    // ScrollOffset relies on.
    if (orientation == Orientation::Vertical) {
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, content->SizeDelta().y});
    } else {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({content->SizeDelta().x, 0});
    }
}

std::unique_ptr<ViewsHolder> ListView::CreateViewsHolder(int index) {
    if (rowTemplate == nullptr)
        return nullptr;
    auto holder = std::make_unique<ViewsHolder>();
    holder->Init(*rowTemplate, Content().Object(), index);
    return holder;
}

std::pair<int, int> ListView::VisibleRange() const {
    float from = ScrollOffset(), to = from + ViewportLength();
    // The items' starts and ends both grow with the index.
    auto firstWhere = [count = ItemsCount()](auto holds) {
        // Items below lo fail the test and items from hi on pass it; when none passes, the result
        // is the item count.
        int lo = 0, hi = count;
        while (lo < hi) {
            int mid = (lo + hi) / 2;
            if (holds(mid))
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    // With sizes of 100, no spacing or padding, offset 150 and a viewport of 250, item 1 is the
    // first to end past 150 and item 4 the first to start at or after 400, so items 1 to 3 are
    // shown.
    int first = firstWhere([&](int i) { return starts_[i] + sizes_[i] > from; });
    int last = firstWhere([&](int i) { return starts_[i] >= to; });
    // A viewport of no length at an item of size 0 can put last below first; the larger value
    // keeps the range empty instead of reversed.
    return {first, std::max(first, last)};
}

void ListView::Place(ViewsHolder& holder) const {
    RectTransform& rect = *holder.rect;
    float start = starts_[holder.itemIndex], size = sizes_[holder.itemIndex];
    if (orientation == Orientation::Vertical) {
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, size});
        rect.SetAnchoredPosition({0, -start});
    } else {
        rect.SetAnchors({0, 0}, {0, 1});
        rect.SetPivot({0, 0.5f});
        rect.SetSizeDelta({size, 0});
        rect.SetAnchoredPosition({start, 0});
    }
}

// Sends the shown holders through the pool because RefreshOnce fills pooled and new holders but
// leaves kept ones as they are.
void ListView::RefillAll() {
    for (auto& holder : visible_) {
        holder->root->SetActive(false);
        pooled_.push_back(std::move(holder));
    }
    visible_.clear();
    Refresh();
}

void ListView::Refresh() {
    if (!initialized_)
        return;
    // A fill that scrolls the list asks again; the outer pass then runs once more.
    if (refreshing_) {
        refreshAgain_ = true;
        return;
    }
    refreshing_ = true;
    // The loop ends after a pass in which no fill asked again, so an adapter must not scroll or
    // change the items on every fill.
    do {
        refreshAgain_ = false;
        RefreshOnce();
    } while (refreshAgain_);
    refreshing_ = false;
}

void ListView::RefreshOnce() {
    auto [first, last] = VisibleRange();
    std::vector<std::unique_ptr<ViewsHolder>> kept;
    for (auto& holder : visible_) {
        if (holder->itemIndex >= first && holder->itemIndex < last) {
            kept.push_back(std::move(holder));
        } else {
            holder->root->SetActive(false);
            pooled_.push_back(std::move(holder));
        }
    }
    visible_.clear();
    // visible_ is in index order and so is kept, which lets a single iterator walk it alongside
    // the index.
    auto next = kept.begin();
    // A fill that changed the items or scrolled ends the pass; the next one starts afresh.
    for (int index = first; index < last && !refreshAgain_; ++index) {
        if (next != kept.end() && (*next)->itemIndex == index) {
            Place(**next);
            visible_.push_back(std::move(*next++));
            continue;
        }
        std::unique_ptr<ViewsHolder> holder;
        if (!pooled_.empty()) {
            holder = std::move(pooled_.back());
            pooled_.pop_back();
            // The index must be set first: Place reads it for the position, and the adapter reads
            // it to know which item to fill.
            holder->itemIndex = index;
            holder->root->SetActive(true);
        } else if (!(holder = CreateViewsHolder(index)) || holder->root == nullptr) {
            // Without a usable holder the item gets no row in this pass; the next refresh tries it
            // again.
            continue;
        }
        Place(*holder);
        visible_.push_back(std::move(holder));
        // The holder joins visible_ before it is filled, so VisibleHolder finds it during the
        // fill, and a fill that changes the items sends it to the pool with the others.
        UpdateViewsHolder(*visible_.back());
    }
    // Holders are left here when a fill cut the pass short. They go to the pool because dropping a
    // holder doesn't remove its root, which would stay on screen.
    for (; next != kept.end(); ++next) {
        (*next)->root->SetActive(false);
        pooled_.push_back(std::move(*next));
    }
}

}  // namespace Pellagon::Platform::UI
