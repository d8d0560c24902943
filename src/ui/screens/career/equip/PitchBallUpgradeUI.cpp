/*
 * Shows the ball's grade, progress and upgrade cost, and carries out the upgrade. Opening clears
 * leftover animation, selects the FOUR tab and calls RefreshUI, which reads the current level,
 * sets up the cost and hands the level's row to UpdateProgress. A successful upgrade runs the same
 * refresh and then animates either the grade text or the last lit segment. Tabs change only the
 * name and description, since the level is shared.
 */
#include "ui/screens/career/equip/PitchBallUpgradeUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "career/GameLogic.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ConfPitchBallEnumExtensions.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/rules/EquipUtil.h"
#include "platform/tween/TweenShortcuts.h"
#include "state/RewardUtil.h"
#include "ui/screens/career/equip/EquipScreenRules.h"
#include "ui/screens/career/equip/EquipScreenTexts.h"
#include "ui/screens/career/equip/EquipTweens.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"

namespace Pellagon {
namespace {

namespace T = EquipScreenTexts;

constexpr float HalfSegment = 0.5f;
// In a ten-level grade a segment stands for two levels, so an odd level needs a half; in a
// five-level grade it stands for one.
constexpr int HalfSegmentSpan = 10;
constexpr int WholeSegmentSpan = 5;

// Sets the width every time, so a segment that was drawn as a half returns to full width when lit
// whole.
void SetSegment(Platform::UI::Image& segment, bool active, float width) {
    segment.Object().SetActive(active);
    Platform::UI::RectOf(segment.Object()).SetLocalScale({width, 1, 1});
}

}  // namespace

void PitchBallUpgradeUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("panel/ownPanel", &PitchBallUpgradeUI::ownPanel)
        .Bind("panel/closeButton", &PitchBallUpgradeUI::closeButton)
        .Bind("panel/nameText", &PitchBallUpgradeUI::nameText)
        .Bind("panel/descText", &PitchBallUpgradeUI::descText)
        .Bind("panel/grade/nowRateText", &PitchBallUpgradeUI::nowRateText)
        .Bind("panel/grade/nextRateText", &PitchBallUpgradeUI::nextRateText)
        .Bind("panel/costPanel", &PitchBallUpgradeUI::costPanel)
        .Bind("panel/grade/nowLevelText", &PitchBallUpgradeUI::nowLevelText)
        .Bind("panel/upgradeBtn", &PitchBallUpgradeUI::upgradeBtn)
        .Bind("panel/maxLevelText", &PitchBallUpgradeUI::maxLevelText);
}

// The tabs and the segments are whatever the template places, in its order.
void PitchBallUpgradeUI::Awake() {
    APanelController::Awake();
    skillItems = Object().GetComponentsInChildren<PitchBallBigTypeItem>(true);
    // Without the bar progressFills stays empty, and lighting, flashing and clearing find nothing
    // to do.
    if (Platform::GameObject* bar = Object().Find("panel/progress/fills"))
        progressFills = bar->GetComponentsInChildren<Platform::UI::Image>(true);
}

void PitchBallUpgradeUI::OnPropertiesSet() {
    // The panel may have been closed in the middle of an animation, so alpha and scale are
    // restored before anything is shown.
    ClearAnim();
    for (PitchBallBigTypeItem* tab : skillItems) {
        tab->SetSelected(tab->SkillType() == ConfPitchBallEnum::FOUR);
        // Setting the handler replaces the previous one, so opening the panel repeatedly does not
        // stack selections.
        tab->SetClickHandler([this](ConfPitchBallEnum type) { SelectItemInfo(type); });
    }
    ShowPitchInfo(ConfPitchBallEnum::FOUR);
    RefreshUI();
}

void PitchBallUpgradeUI::AddListeners() {
    close_ = closeButton->onClick.Add([this] { OnClickCloseButton(); });
    upgrade_ = upgradeBtn->onClick.Add([this] { OnClickUpgradeButton(); });
}

void PitchBallUpgradeUI::RemoveListeners() {
    closeButton->onClick.Remove(close_);
    upgradeBtn->onClick.Remove(upgrade_);
}

void PitchBallUpgradeUI::RefreshUI() {
    const int level = EquipScreenRules::Level(ConfArmorEnum::BALL);
    const bool canRise = level < ConfigManger::Instance().GetArmorMaxLevel(ConfArmorEnum::BALL);
    maxLevelText->Object().SetActive(!canRise);
    costPanel->Object().SetActive(canRise);
    upgradeBtn->Object().SetActive(canRise);
    ConfRow<ConfPitchBallLevel> row = ConfigManger::Instance().GetConfPitchBallLevel(level);
    // At the maximum level a missing row is no error, as there is nothing left to pay for. Below
    // it, the flag makes OnClickUpgradeButton refuse.
    costMissing_ = canRise && !row;
    // An empty own panel would fall back to money and diamonds: it hides instead.
    ownPanel->Object().SetActive(canRise && !costMissing_);
    if (costMissing_)
        BaseDebug::LogError(fmt::format(T::BallLevelRowMissing, T::PitchBallUpgradeUIName, level));
    if (canRise) {
        std::vector<ItemData> cost = row ? RewardUtil::StrToRewards(row->UpgradeMaterial) : std::vector<ItemData>{};
        // The own panel must come first: the next call moves the list away.
        ownPanel->SetData(cost);
        costPanel->SetData(std::move(cost));
    }
    UpdateProgress(row);
}

// Without a row the grade texts and segments stay as they were.
void PitchBallUpgradeUI::UpdateProgress(const ConfRow<ConfPitchBallLevel>& row) {
    if (!row)
        return;
    const std::string& grade = row->Grade;
    std::string next;
    try {
        // Looked up before any text is set, so a grade outside the chain leaves the old display
        // whole instead of half changed.
        next = EquipUtil::GetPitchBallNextGrade(grade);
    } catch (const std::invalid_argument&) {
        BaseDebug::LogError(fmt::format(T::GradeOutsideChain, T::PitchBallUpgradeUIName, row->Level, grade));
        return;
    }
    nowLevelText->SetText(grade);
    nowRateText->SetText(grade);
    nextRateText->SetText(next);

    const ConfigManger& config = ConfigManger::Instance();
    const int first = config.GetConfPitchBallFirstLevel(grade);
    const bool final = EquipUtil::IsFianlGrade(grade);
    const int target = final ? config.GetConfPitchBallFinalLevel(grade) : config.GetConfPitchBallFirstLevel(next);
    // With a grade starting at 11 and the next at 21, the span is 10, and level 14 has 7
    // remaining. The final grade has no next one, so its own last level is the target and is
    // counted in: 51 to 55 gives 5. Level 51 then has 4 remaining and already lights one segment,
    // while the first level of any other grade lights none.
    const int span = final ? target - first + 1 : target - first;
    // std::clamp needs an upper bound no lower than the lower one, hence the max for a negative
    // span.
    const int remaining = std::clamp(target - row->Level, 0, std::max(span, 0));
    if (!LightSegments(span, remaining))
        BaseDebug::LogError(fmt::format(T::GradeSpanUnknown, grade, span));
}

// An unsupported span returns false before any segment is touched.
bool PitchBallUpgradeUI::LightSegments(int span, int remaining) {
    const int count = static_cast<int>(progressFills.size());
    if (span == HalfSegmentSpan) {
        // With 3 remaining, 7 levels are filled: three whole segments, then the fourth at half
        // width.
        const int filled = HalfSegmentSpan - remaining;
        for (int i = 0; i < count; ++i)
            SetSegment(*progressFills[i], i < filled / 2, 1);
        // Has to follow the loop, which has just switched this segment off.
        if (filled % 2 == 1 && filled / 2 < count)
            SetSegment(*progressFills[filled / 2], true, HalfSegment);
        return true;
    }
    if (span == WholeSegmentSpan) {
        const int filled = WholeSegmentSpan - remaining;
        for (int i = 0; i < count; ++i)
            SetSegment(*progressFills[i], i < filled, 1);
        return true;
    }
    return false;
}

void PitchBallUpgradeUI::SelectItemInfo(ConfPitchBallEnum type) {
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    for (PitchBallBigTypeItem* tab : skillItems)
        tab->SetSelected(tab->SkillType() == type);
    ShowPitchInfo(type);
}

void PitchBallUpgradeUI::ShowPitchInfo(ConfPitchBallEnum type) {
    ConfRow<ConfPitchBall> row = ConfPitchBallEnumExtensions::Config(type);
    // The missing row is logged and both texts are blanked, so the previous tab's description does
    // not stay under the new selection.
    if (!row)
        BaseDebug::LogError(fmt::format(T::PitchBallRowMissing, T::PitchBallUpgradeUIName, EnumValue(type)));
    nameText->SetText(row ? row->Name() : std::string());
    descText->SetText(row ? row->Desc() : std::string());
}

void PitchBallUpgradeUI::OnClickUpgradeButton() {
    CrashLogManager::Instance().LogButtonTrig(T::PitchBallUpgradeUIName, T::UpgradeButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // Stops before UpdateEquip, so no upgrade is tried at a level whose cost could not be shown.
    if (costMissing_) {
        BaseDebug::LogError(fmt::format(T::BallLevelRowMissing, T::PitchBallUpgradeUIName,
                                        EquipScreenRules::Level(ConfArmorEnum::BALL)));
        return;
    }
    const UpdateEquipError answer = GameLogic::EquipMgr().UpdateEquip(ConfArmorEnum::BALL);
    if (answer != UpdateEquipError::Success) {
        EquipScreenRules::ShowRefusal(answer);
        return;
    }
    AudioManager::Instance().PlayEffect(T::UpgradeSound, 1);
    ConfRow<ConfPitchBallLevel> row =
        ConfigManger::Instance().GetConfPitchBallLevel(EquipScreenRules::Level(ConfArmorEnum::BALL));
    // The text still holds the grade from before the upgrade. RefreshUI overwrites it, so the
    // comparison has to come first.
    const bool gradeChanged = row && nowLevelText->GetText() != row->Grade;
    RefreshUI();
    // Runs after the refresh, so the search for the last lit segment sees the new level's
    // progress.
    FlashNewLevel(gradeChanged);
}

void PitchBallUpgradeUI::FlashNewLevel(bool isUpGrade) {
    if (isUpGrade) {
        // A tween still running from a quick earlier upgrade would fight the start values set
        // next. The text then shrinks from five times its size to normal while fading in over 0.8
        // seconds.
        EquipTweens::Stop(*nowLevelText);
        EquipTweens::SetScale(nowLevelText->Object(), GradeZoomScale);
        EquipTweens::SetAlpha(*nowLevelText, 0);
        auto& rect = Platform::UI::RectOf(nowLevelText->Object());
        Platform::TweenShortcuts::Scale(rect, 1.0f, GradeZoomSeconds).SetEase(Platform::Ease::OutBack);
        Platform::TweenShortcuts::Fade(*nowLevelText, 1, GradeZoomSeconds).SetEase(Platform::Ease::Linear);
        return;
    }
    // Searching from the back finds the furthest active segment, a half one included. With none
    // lit there is nothing to flash.
    auto lit = std::find_if(progressFills.rbegin(), progressFills.rend(),
                            [](const Platform::UI::Image* segment) { return segment->Object().ActiveSelf(); });
    if (lit == progressFills.rend())
        return;
    Platform::UI::Image& segment = **lit;
    EquipTweens::Stop(segment);
    // One loop fades out and in, 0.1 seconds each, so five loops take one second and end with the
    // segment visible.
    Platform::TweenEngine::Current()
        .NewSequence()
        .Append(Platform::TweenShortcuts::Fade(segment, 0, FlashHalfSeconds))
        .Append(Platform::TweenShortcuts::Fade(segment, 1, FlashHalfSeconds))
        .SetLoops(FlashCount)
        .SetTarget(segment);
}

// Stopping a tween can leave its target part-way, so the resting alpha and scale are written
// afterwards.
void PitchBallUpgradeUI::ClearAnim() {
    for (Platform::UI::Image* segment : progressFills) {
        EquipTweens::Stop(*segment, true);
        EquipTweens::SetAlpha(*segment, 1);
    }
    EquipTweens::Stop(*nowLevelText);
    EquipTweens::SetAlpha(*nowLevelText, 1);
    EquipTweens::SetScale(nowLevelText->Object(), 1);
}

void PitchBallUpgradeUI::OnClickCloseButton() {
    CrashLogManager::Instance().LogButtonTrig(T::PitchBallUpgradeUIName, T::CloseButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    UIController::Instance().HidePanel<PitchBallUpgradeUI>();
}

}  // namespace Pellagon
