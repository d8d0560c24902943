/*
 * Writes a contract into a paper's widgets and builds the steps of its entry animation. Fill or
 * Clear has to run before AppendGoals, because the active state they leave on each goal row
 * decides which rows get a slide. The entry steps put a widget into its start pose at once and
 * leave only the movement to the sequence. Sheets and goal panels move in small sequences of their
 * own, started by callbacks, so their slides can overlap.
 */
#include "ui/screens/career/contract/ContractPaperView.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "ui/screens/career/contract/ContractFigures.h"
#include "ui/screens/career/contract/ContractScreenTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

#include <fmt/format.h>

namespace Pellagon {

using Platform::TweenShortcuts;
using Platform::UI::RectOf;

namespace {

namespace T = ContractScreenTexts;

constexpr float SheetDrop = 100;
constexpr float SheetSeconds = 0.3f;
constexpr float GoalOffset = 50;
constexpr float GoalSeconds = 0.5f;
// Shorter than GoalSeconds, so neighbours overlap: the second row starts at 0.3 s, while the first
// is still moving until 0.5 s.
constexpr float GoalGap = 0.3f;
constexpr float RiseSeconds = 0.3f;

// Sets the coordinate rather than adding to it, so repeated entries do not drift: `by` = -50 on
// axis 0 gives x = -50 wherever the rect was. Any axis other than 0 means y.
void Shift(Platform::UI::RectTransform& rect, int axis, float by) {
    auto position = rect.LocalPosition();
    (axis == 0 ? position.x : position.y) = by;
    rect.SetLocalPosition(position);
}

// Uses the same axis rule as Shift, so a start pose and its movement agree when both get the same
// axis.
Platform::Tweener MoveTo(Platform::UI::RectTransform& rect, int axis, float to, float seconds) {
    return axis == 0 ? TweenShortcuts::LocalMoveX(rect, to, seconds) : TweenShortcuts::LocalMoveY(rect, to, seconds);
}

}  // namespace

// Each lookup may fail on its own: an unknown club, role name, contract row or goal blanks only
// its own part, and the rest is still filled.
void ContractPaperView::Fill(const Data::ContractData& contract) const {
    const auto club = static_cast<ConfTeamEnum>(contract.ClubId);
    teamLogo.SetSprite(ConfClubExtensions::Logo(club).name);
    const bool known = ConfClubExtensions::Config(club) != nullptr;
    if (!known)
        BaseDebug::LogError(fmt::format(T::ClubWithoutRow, screen, contract.ClubId));
    teamNameText.SetText(known ? ConfClubExtensions::FullName(club) : std::string());
    // Both a missing summary and a summary without a name end as an empty label.
    auto summary = FastLink::RoleMiniData();
    playerNameText.SetText(summary ? summary->name.value_or(std::string()) : std::string());

    ConfRow<ConfContract> row = ConfigManger::Instance().GetConfContractById(contract.CfgId);
    if (!row) {
        BaseDebug::LogError(fmt::format(T::ContractWithoutRow, screen, contract.CfgId));
        // Emptied rather than left alone, since the labels could still show the figures of the
        // contract drawn before.
        for (Platform::UI::Text* figure : {&termText, &signBonusText, &weeklySalaryText, &totalValueText})
            figure->SetText({});
    } else {
        termText.SetText(Utility::SafeFormat(UIUtil::Local(T::KeyTerm), ContractFigures::TermYears(*row)));
        signBonusText.SetText(ContractFigures::Money(row->SignBonus));
        weeklySalaryText.SetText(Utility::SafeFormat(UIUtil::Local(T::KeyWeeklySalary), ContractFigures::Money(row->BaseSalary)));
        totalValueText.SetText(ContractFigures::Money(ContractFigures::TotalValue(*row)));
    }

    // With 3 rows and 2 goals this is 2, and the third row is hidden without a log line; with 3
    // rows and 5 goals it is 3, and the last two goals are not shown.
    const int shown = std::min(static_cast<int>(goals.size()), contract.GetGoalsCount());
    for (int i = 0; i < static_cast<int>(goals.size()); ++i) {
        ContractGoalItem& goalRow = *goals[std::size_t(i)];
        // Starts null for every row, so a row past `shown` falls through to the hiding below.
        ConfRow<ConfPersonalGoal> goal;
        if (i < shown) {
            goal = ConfigManger::Instance().GetConfPersonalGoalById(contract.GoalAt(i));
            if (!goal)
                BaseDebug::LogError(fmt::format(T::GoalWithoutRow, screen, contract.GoalAt(i)));
        }
        // AppendGoals reads this state later to decide whether the row slides in.
        goalRow.Object().SetActive(goal != nullptr);
        if (goal)
            goalRow.SetData(*goal);
    }
}

void ContractPaperView::Clear() const {
    for (Platform::UI::Text* label : {&teamNameText, &playerNameText, &termText, &signBonusText, &weeklySalaryText, &totalValueText})
        label->SetText({});
    for (ContractGoalItem* goal : goals)
        goal->Object().SetActive(false);
}

// Takes effect in two stages: the sheet is made clear and dropped 100 units now, and moves only
// when the sequence reaches `at`. The resting place is local y 0, so the template must keep its
// sheets there.
void ContractPaperView::InsertSheet(Platform::Sequence& seq, Platform::UI::RectTransform& sheet, float at) {
    // A slide left from an earlier showing would otherwise go on writing position and alpha over
    // the start pose.
    Platform::TweenEngine::Current().Kill(sheet);
    Extensions::SetAlpha(sheet, 0);
    Shift(sheet, 1, -SheetDrop);
    seq.InsertCallback(at, [&sheet] {
        // This sequence is separate from `seq`, so killing `seq` does not stop a slide that has
        // begun. Its target is what lets the Kill above find it on the next showing.
        Platform::Sequence own = Platform::TweenEngine::Current().NewSequence();
        own.SetTarget(sheet);
        own.Append(TweenShortcuts::LocalMoveY(sheet, 0, SheetSeconds)).Join(AnimationExtensions::DOFade(sheet, 1, SheetSeconds));
    });
}

// Each row's start comes from its index, not from the length of the sequence: with `firstAt` 1.0,
// rows 0, 1 and 2 start at 1.0, 1.3 and 1.6 s.
void ContractPaperView::AppendGoals(Platform::Sequence& seq, float firstAt) const {
    for (std::size_t i = 0; i < goals.size(); ++i) {
        Platform::UI::RectTransform& panel = *goals[i]->movePanel;
        Platform::TweenEngine::Current().Kill(panel);
        Extensions::SetAlpha(panel, 0);
        Shift(panel, 0, -GoalOffset);
        // Checked after the reset, so a hidden row also gets its start pose but adds no step and
        // no time.
        if (!goals[i]->Object().ActiveSelf())
            continue;
        seq.InsertCallback(firstAt + float(i) * GoalGap, [&panel] {
            Platform::Sequence own = Platform::TweenEngine::Current().NewSequence();
            own.SetTarget(panel);
            own.Append(TweenShortcuts::LocalMoveX(panel, 0, GoalSeconds)).Join(AnimationExtensions::DOFade(panel, 1, GoalSeconds));
        });
        // The slides run outside `seq`; this interval is what makes steps appended later wait
        // longer when more goals are shown.
        seq.AppendInterval(GoalGap);
    }
}

// Leaves the widget inactive until its turn, so it cannot be tapped while the paper is still
// unfolding. A widget that is already inactive is skipped, so the caller must set the wanted state
// before each entry; after an entry cut short, the widget may still be inactive.
void ContractPaperView::AppendRise(Platform::Sequence& seq, Platform::GameObject& widget, int axis) {
    if (!widget.ActiveSelf())
        return;
    Platform::UI::RectTransform& rect = RectOf(widget);
    widget.SetActive(false);
    Extensions::SetAlpha(rect, 0);
    Shift(rect, axis, -GoalOffset);
    // The callback comes first, so the widget is active when its fade and move begin. Both take
    // 0.3 s and run together, so two rises in a row play one after the other.
    seq.AppendCallback([&widget] { widget.SetActive(true); })
        .Append(AnimationExtensions::DOFade(rect, 1, RiseSeconds))
        .Join(MoveTo(rect, axis, 0, RiseSeconds));
}

}  // namespace Pellagon
