/*
 * Fills the WBC page with groups, matches and champion, then scrolls to the latest stage that has
 * a score and animates its numbers. Awake collects the rows from the scroll content, so it has to
 * run before OnRecord. SetData comes first in OnRecord because the two later steps ask the filled
 * rows whether they have a score. Those steps each search from the final back to the groups, and
 * their conditions must stay in step, or the page would animate numbers that are out of view.
 */
#include "ui/screens/events/national/WBCResultUI.h"

#include "foundation/config/extensions/ConfCountryExtensions.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "state/FastLink.h"
#include "ui/screens/events/national/NationalTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"

#include <cmath>
#include <string>

namespace Pellagon {
namespace {

namespace T = NationalTexts;
using Platform::UI::Vec3;

template <class Row>
std::vector<Row*> RowsUnder(Platform::GameObject& holder) {
    return holder.GetComponentsInChildren<Row>(true);
}

}  // namespace

void WBCResultUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("nextBtn", &WBCResultUI::nextBtn)
        .Bind("scrollViewItem", &WBCResultUI::scrollViewItem)
        .Bind("scrollViewItem/viewport/content/yearText", &WBCResultUI::yearText)
        .Bind("scrollViewItem/viewport/content/line4Item", &WBCResultUI::line4Item)
        .Bind("scrollViewItem/viewport/content/winnerVsImage", &WBCResultUI::winnerVsImage)
        .Bind("scrollViewItem/viewport/content/winnerFlag", &WBCResultUI::winnerFlag);
}

void WBCResultUI::Awake() {
    APanelController::Awake();
    Platform::GameObject& content = scrollViewItem->content->Object();
    // Only direct children of the content are matched, by name. A line that is not found leaves
    // its vector empty, which is why later code checks sizes before it indexes.
    for (int i = 0; i < content.ChildCount(); ++i) {
        Platform::GameObject& child = content.Child(i);
        if (child.Name() == "line1")
            line1Item = RowsUnder<WBCGroupItem>(child);
        else if (child.Name() == "line2")
            line2Item = RowsUnder<WBCVsItem>(child);
        else if (child.Name() == "line3")
            line3Item = RowsUnder<WBCVsItem>(child);
    }
}

void WBCResultUI::OnRecord(const WBCResultUIProperties& shown) {
    SetData(shown);
    ScrollToBestPosition();
    PlayScoreChangeAnim();
}

void WBCResultUI::SetData(const WBCResultUIProperties& shown) {
    yearText->SetText(std::to_string(FastLink::Today().Year()));
    // The rows receive pointers into this member copy, so the data outlives the call and can be
    // reordered without touching the const properties. Assigning it can invalidate pointers from
    // an earlier showing; the loop below hands every group row a new one.
    groups_ = shown.line1Data;
    for (std::size_t i = 0; i < line1Item.size(); ++i)
        line1Item[i]->SetData(int(i) + 1, i < groups_.size() ? &groups_[i] : nullptr);
    auto listAt = [](const auto& lines, std::size_t i) { return i < lines.size() ? &lines[i] : nullptr; };
    for (std::size_t i = 0; i < line2Item.size(); ++i)
        line2Item[i]->SetData(listAt(shown.line2Data, i));
    for (std::size_t i = 0; i < line3Item.size(); ++i)
        line3Item[i]->SetData(listAt(shown.line3Data, i));
    // The final is the first list of line4Data and its first two entries are the sides. An empty
    // or absent list gives two nulls, and a single entry leaves only the second side null.
    const std::vector<DTOs::WBCGroupDataDto>* final = listAt(shown.line4Data, 0);
    line4Item->SetData(final && !final->empty() ? &(*final)[0] : nullptr,
                       final && final->size() > 1 ? &(*final)[1] : nullptr);
    // Exactly one of these two images is active: the flag once there is a champion, the other
    // until then.
    winnerVsImage->Object().SetActive(!shown.line5Data);
    winnerFlag->Object().SetActive(shown.line5Data.has_value());
    if (shown.line5Data)
        winnerFlag->SetSprite(ConfCountryExtensions::Logo(shown.line5Data->country).name);
}

// Places the position in the middle of the view where the content allows it. With a view of 400
// and content of 1000, position 150 gives 0, 500 gives (500 - 200) / 600 = 0.5, and 850 gives 1
// because it lies beyond 800.
float WBCResultUI::ScrollAxis(float position, float view, float content) {
    if (position < view / 2)
        return 0;
    if (position > content - view / 2)
        return 1;
    // A content no larger than its view has nowhere to scroll to.
    return content > view ? (position - view / 2) / (content - view) : 0;
}

// Converts the target's own origin into the content's space, the space ScrollTo expects. Rows sit
// at different depths, so their local positions could not be compared directly.
Vec3 WBCResultUI::PositionOf(const Platform::Component& target) const {
    const auto& rect = Platform::UI::RectOf(target.Object());
    return Utility::ConvertLocalPosition(rect, {0, 0, 0}, *scrollViewItem->content);
}

Vec3 WBCResultUI::Midpoint(const Platform::Component& a, const Platform::Component& b) const {
    const Vec3 pa = PositionOf(a);
    const Vec3 pb = PositionOf(b);
    return {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2, 0};
}

void WBCResultUI::ScrollToBestPosition() {
    if (line4Item->IsHasScore())
        return ScrollTo(PositionOf(*line4Item));
    if (!line3Item.empty() && line3Item[0]->IsHasScore())
        return ScrollTo(PositionOf(*line3Item[0]));
    // A score in either match makes this the current stage. The role's own match is preferred as
    // the target; if neither is the role's, the point between the two is used.
    if (line2Item.size() >= 2 && (line2Item[0]->IsHasScore() || line2Item[1]->IsHasScore())) {
        for (std::size_t i = 0; i < 2; ++i)
            if (line2Item[i]->IsMine())
                return ScrollTo(PositionOf(*line2Item[i]));
        return ScrollTo(Midpoint(*line2Item[0], *line2Item[1]));
    }
    for (WBCGroupItem* group : line1Item)
        if (group->IsMine())
            return ScrollTo(PositionOf(*group));
    // Reached when no later stage has a score and no group is the role's. The target is then
    // between the second and third groups; with fewer than three, the scroll is left where it is.
    if (line1Item.size() >= 3)
        ScrollTo(Midpoint(*line1Item[1], *line1Item[2]));
}

void WBCResultUI::ScrollTo(Vec3 local) {
    // A scroll view may lack a separate viewport; its own rectangle then serves as the visible
    // area.
    Platform::UI::RectTransform& view = scrollViewItem->viewport ? *scrollViewItem->viewport : Platform::UI::RectOf(scrollViewItem->Object());
    const Platform::UI::Vec2 viewSize = view.Size();
    const Platform::UI::Vec2 contentSize = scrollViewItem->content->Size();
    const float horizontal = ScrollAxis(local.x, viewSize.x, contentSize.x);
    // Content extends downwards with negative y, so abs turns y into a distance from the top. The
    // normalized vertical position counts from the bottom, hence the reversal below: y = -150 in a
    // view of 400 gives 0 here and is passed on as 1, the top.
    const float vertical = ScrollAxis(std::abs(local.y), viewSize.y, contentSize.y);
    scrollViewItem->SetNormalizedPosition({horizontal, 1 - vertical});
}

void WBCResultUI::PlayScoreChangeAnim() {
    scoreSeq.Kill();
    const bool final = line4Item->IsHasScore();
    scoreSeq = Platform::TweenEngine::Current().NewSequence();
    // The flag is captured by value because the callback runs 0.2 s later, after this method has
    // returned. The number animations below start at once.
    scoreSeq.AppendInterval(SoundAfterSeconds).AppendCallback([final] {
        AudioManager::Instance().PlayEffect(final ? T::FinalScoreSound : T::ScoreSound, 1);
    });
    if (final) {
        line4Item->PlayScoreAnim();
        return;
    }
    if (!line3Item.empty() && line3Item[0]->IsHasScore()) {
        line3Item[0]->PlayScoreAnim();
        return;
    }
    // Both matches are animated even if only one has a score, although the scroll may have settled
    // on the role's own.
    if (line2Item.size() >= 2 && (line2Item[0]->IsHasScore() || line2Item[1]->IsHasScore())) {
        line2Item[0]->PlayScoreAnim();
        line2Item[1]->PlayScoreAnim();
        return;
    }
    for (WBCGroupItem* group : line1Item)
        group->PlayScoreAnim();
}

void WBCResultUI::AddListeners() { next_ = nextBtn->onClick.Add([this] { OnClickNext(); }); }

void WBCResultUI::RemoveListeners() { nextBtn->onClick.Remove(next_); }

void WBCResultUI::OnClickNext() {
    CrashLogManager::Instance().LogButtonTrig(T::WBCResultUIName, T::NextBtn);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // A refused tap has already been logged and heard, but does not leave the screen.
    if (!TakeTap())
        return;
    Leave();
}

}  // namespace Pellagon
