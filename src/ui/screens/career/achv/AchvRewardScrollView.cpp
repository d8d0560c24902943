/*
 * Lays out the point rewards along a progress bar and keeps the scroll position on the one that
 * matters now. SetData runs the chain in a fixed order: InitRewardItem sizes the bar and places
 * the items, RefreshItems fills them, RefreshProgress starts the bar's fill, and ScrollToBest
 * jumps to the target. Later steps read what earlier ones wrote: GetProgress needs the bar's
 * width, and GetBestPos needs each item's conf and claimFigure. While enabled, the view also
 * answers RefreshRedDot by refilling the items and scrolling with a tween.
 */
#include "ui/screens/career/achv/AchvRewardScrollView.h"

#include "career/GameLogic.h"
#include "foundation/core/ActionManager.h"
#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "career/IAchvManager.h"
#include "ui/shell/anim/AnimationExtensions.h"

#include <algorithm>

namespace Pellagon {
namespace {

// Taken off the target's x before scaling, so the target comes to rest this far inside the
// viewport's left edge instead of touching it.
constexpr float BestPosMargin = 50;

float Width(const Platform::UI::RectTransform& rect) { return rect.Size().x; }
void SetWidth(Platform::UI::RectTransform& rect, float width) { rect.SetSizeWithCurrentAnchors(0, width); }

}  // namespace

void AchvRewardScrollView::DeclareFields(Platform::FieldList& fields) {
    fields.Add("content", &AchvRewardScrollView::content)
        .Add("progressBg", &AchvRewardScrollView::progressBg)
        .Add("progress", &AchvRewardScrollView::progress)
        .Add("pointRewardItem", &AchvRewardScrollView::pointRewardItem)
        .Add("leftSpacing", &AchvRewardScrollView::leftSpacing)
        .Add("rightSpacing", &AchvRewardScrollView::rightSpacing)
        .Add("minProgressWidth", &AchvRewardScrollView::minProgressWidth)
        .Add("minItemCount", &AchvRewardScrollView::minItemCount)
        .Add("startPosX", &AchvRewardScrollView::startPosX)
        .Add("scrollView", &AchvRewardScrollView::scrollView);
}

// Step is 651 / 4 = 162.75 with the default fields, so six rows need 25 + 5 * 162.75 = 838.75,
// while four need 513.25 and get the minimum 651. No rows give a negative length, which the
// minimum also covers.
float AchvRewardScrollView::BarWidth(int rows) const {
    return std::max(minProgressWidth, leftSpacing + Step() * static_cast<float>(rows - 1));
}

void AchvRewardScrollView::SetData(std::vector<ConfAchvPointReward> rows) {
    confs = std::move(rows);
    InitRewardItem();
    RefreshItems();
    RefreshProgress();
    ScrollToBest(false);
}

void AchvRewardScrollView::InitRewardItem() {
    // Widths, positions and item count come from the rows of the first SetData; later calls leave
    // them alone and RefreshItems only rewrites the contents.
    if (isRewardItemInited)
        return;
    const float width = BarWidth(static_cast<int>(confs.size()));
    SetWidth(*progressBg, width);
    SetWidth(progress->Rect(), width - 2);
    SetWidth(*content, width + leftSpacing + rightSpacing);
    for (std::size_t i = 0; i < confs.size(); ++i) {
        AchvPointRewardPoolItem& entry = GetItemFromPool();
        entry.item->SetData(confs[i]);
        Platform::UI::RectOf(entry.item->Object()).SetLocalPosition({static_cast<float>(i) * Step() + static_cast<float>(startPosX), 0, 0});
        entry.item->Object().SetActive(true);
        // Marked used only now, so the next GetItemFromPool call passes it over. That call may
        // grow items and move its entries, so entry must not be kept beyond this pass.
        entry.isUsed = true;
    }
    isRewardItemInited = true;
}

AchvPointRewardPoolItem& AchvRewardScrollView::GetItemFromPool() {
    for (AchvPointRewardPoolItem& entry : items)
        if (!entry.isUsed)
            return entry;
    Platform::GameObject& copy = Object().OwnerScene().Instantiate(*pointRewardItem, &progressBg->Object());
    // Kept hidden until InitRewardItem has filled and placed the copy.
    copy.SetActive(false);
    items.push_back({copy.GetComponent<AchvPointRewardItem>(), false});
    return items.back();
}

void AchvRewardScrollView::RefreshItems() {
    for (std::size_t i = 0; i < items.size() && i < confs.size(); ++i)
        items[i].item->SetData(confs[i]);
}

// Maps stars to a length on the bar, then divides by its width. Each stretch between two rewards
// is one Step long whatever its point gap. With needs of 10, 20 and 40 and a bar 649 wide, 30
// stars give 162.75 + 25 + 81.375 = 269.125, a share of about 0.41. The last need reached fills
// the bar.
float AchvRewardScrollView::GetProgress(int stars) const {
    if (confs.empty())
        return 0;
    const float whole = Width(progress->Rect());
    int k = -1;
    for (int i = static_cast<int>(confs.size()) - 1; i >= 0; --i)
        if (stars >= confs[static_cast<std::size_t>(i)].NeedPoint) {
            k = i;
            break;
        }
    float filled = whole;
    if (k == -1) {
        // Below the first need only the lead-in fills: 4 of 10 stars give 25 * 4 / 10 = 10 units.
        // The max keeps a first need of 0 from dividing by zero.
        filled = leftSpacing * static_cast<float>(stars) / static_cast<float>(std::max(1, confs.front().NeedPoint));
    } else if (k + 1 < static_cast<int>(confs.size())) {
        // The search from the end stopped at k, so row k + 1 needs more than stars and to is above
        // from; the division can't meet zero.
        const float from = static_cast<float>(confs[static_cast<std::size_t>(k)].NeedPoint);
        const float to = static_cast<float>(confs[static_cast<std::size_t>(k) + 1].NeedPoint);
        filled = Step() * static_cast<float>(k) + leftSpacing + Step() * (static_cast<float>(stars) - from) / (to - from);
    }
    return whole <= 0 ? 0 : std::min(1.0f, filled / whole);
}

Platform::Tweener AchvRewardScrollView::RefreshProgress() {
    return Platform::TweenShortcuts::Fill(*progress, GetProgress(GameLogic::AchvMgr().NowAchvPointsSum()), FillSeconds);
}

// Aims at the active claimFigure with the lowest NeedPoint, or at the end of the filled part when
// none is active. That end is computed from the star total, not read from the image, so a fill
// still running doesn't shift it.
float AchvRewardScrollView::GetBestPos() const {
    const AchvPointRewardItem* best = nullptr;
    for (const AchvPointRewardPoolItem& entry : items)
        if (entry.isUsed && entry.item->conf && entry.item->claimFigure->ActiveSelf() &&
            (best == nullptr || entry.item->conf->NeedPoint < best->conf->NeedPoint))
            best = entry.item;
    Utility::Point local{};
    const Platform::UI::RectTransform* from = nullptr;
    if (best != nullptr) {
        from = &Platform::UI::RectOf(best->Object());
    } else {
        const float stars = GetProgress(GameLogic::AchvMgr().NowAchvPointsSum());
        const Platform::UI::Rect bar = progress->Rect().LocalRect();
        local = {bar.x + stars * Width(progress->Rect()), 0, 0};
        from = &progress->Rect();
    }
    const float x = Utility::ConvertLocalPosition(*from, local, *content).x;
    const float viewport = scrollView->viewport != nullptr ? Width(*scrollView->viewport) : Width(Platform::UI::RectOf(scrollView->Object()));
    // Only the part of the content that overflows the viewport can scroll. With content 912.75 and
    // viewport 700, an x of 150 gives 100 / 212.75, about 0.47; content that fits gives 0.
    const float range = Width(*content) - viewport;
    return range <= 0 ? 0 : std::clamp((x - BestPosMargin) / range, 0.0f, 1.0f);
}

void AchvRewardScrollView::ScrollToBest(bool animated) {
    // Stops tweens on the scroll view before setting a new target, so an older scroll can't pull
    // it away again.
    Platform::TweenEngine::Current().Kill(*scrollView);
    const float position = GetBestPos();
    if (animated)
        AnimationExtensions::ScrollToX(*scrollView, position, ScrollSeconds);
    else
        scrollView->SetHorizontalNormalizedPosition(position);
}

void AchvRewardScrollView::RefreshInfo() {
    // Must come before the scroll, as GetBestPos picks its target by the claimFigure states set
    // here.
    RefreshItems();
    ScrollToBest(true);
}

void AchvRewardScrollView::OnEnable() {
    refresh_ = ActionManager::Common::RefreshRedDot.Add([this] { RefreshInfo(); });
}

void AchvRewardScrollView::OnDisable() { ActionManager::Common::RefreshRedDot.Remove(refresh_); }

}  // namespace Pellagon
