/*
 * Shows what a finished special training gave and lets the player either move on or claim the
 * experience again through a video. OnRecord fills the widgets from the record and the course it
 * names. OnClose leaves through the chain, while OnClickDoubleClaim hides the panel and either
 * opens TrainSpecialDoubleUI with the new result or, if there is none, advances the chain itself.
 * Both handlers ask TakeTap before they act.
 */
#include "ui/screens/career/train/TrainSpecialFinishUI.h"

#include "career/GameLogic.h"
#include "career/ITrainManager.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/CrashLogManager.h"
#include "ui/screens/career/train/SpecialTrainResult.h"
#include "ui/screens/career/train/TrainScreenTexts.h"
#include "ui/screens/career/train/TrainSpecialDoubleUI.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon {

namespace T = TrainScreenTexts;

void TrainSpecialFinishUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("panel/closeBtn", &TrainSpecialFinishUI::closeBtn)
        .Bind("panel/trainIcon", &TrainSpecialFinishUI::trainIcon)
        .Bind("panel/trainName", &TrainSpecialFinishUI::trainName)
        .Bind("panel/abilityName", &TrainSpecialFinishUI::abilityName)
        .Bind("panel/abilityExp", &TrainSpecialFinishUI::abilityExp)
        .Bind("panel/bar/expBar", &TrainSpecialFinishUI::expBar)
        .Bind("panel/addLevel", &TrainSpecialFinishUI::addLevel)
        .Bind("panel/addLevel/abilityName2", &TrainSpecialFinishUI::abilityName2)
        .Bind("panel/addLevel/lastLevel", &TrainSpecialFinishUI::lastLevel)
        .Bind("panel/addLevel/addLevelArrow", &TrainSpecialFinishUI::addLevelArrow)
        .Bind("panel/addLevel/nowLevel", &TrainSpecialFinishUI::nowLevel)
        .Bind("panel/confirmBtn", &TrainSpecialFinishUI::confirmBtn)
        .Bind("panel/doubleClaimBtn", &TrainSpecialFinishUI::doubleClaimBtn);
}

void TrainSpecialFinishUI::OnRecord(const VOTrainSpecialFinishData& shown) {
    std::optional<SpecialTrainResult::Course> course = SpecialTrainResult::Find(shown.skillId);
    // Icon, name and bar all come from the course, so without it the panel leaves instead of
    // staying open half filled.
    if (!course) {
        BaseDebug::LogError(fmt::format(T::FinishWithoutRow, shown.skillId));
        LeaveAtOnce();
        return;
    }
    trainIcon->SetSprite(IconUtil::GetTrainSpecialIcon(course->conf->Icon).name);
    trainName->SetText(course->conf->Name());
    abilityName->SetText(course->AbilityName());
    abilityName2->SetText(course->AbilityName());
    abilityExp->SetText(SpecialTrainResult::ExpText(shown.totalExp));
    // Taken from the live ability, not the record, so it shows the progress at the time of
    // display.
    expBar->SetFillAmount(course->ability->FillAmount());
    SpecialTrainResult::ShowLevels({*addLevel, *addLevelArrow, *lastLevel, *nowLevel}, shown.lastLevel, shown.nowLevel);
}

void TrainSpecialFinishUI::AddListeners() {
    close_ = closeBtn->onClick.Add([this] { OnClose(); });
    confirm_ = confirmBtn->onClick.Add([this] { OnClose(); });
    doubleClaimBtn->InitCallback(VideoAdPlacement::TRAIN_DOUBLE, [this] { OnClickDoubleClaim(); });
}

void TrainSpecialFinishUI::RemoveListeners() {
    closeBtn->onClick.Remove(close_);
    confirmBtn->onClick.Remove(confirm_);
    // The video button manages its own callback, so there is no handle to pass, unlike the two
    // buttons above.
    doubleClaimBtn->RemoveListener();
}

void TrainSpecialFinishUI::OnClose() {
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // A refused tap still plays the click sound but neither leaves nor refreshes the red dots.
    if (!TakeTap())
        return;
    Leave();
    ActionManager::Common::RefreshRedDot.Raise();
}

// A grant without a result has nothing to show: the chain goes on from here instead.
void TrainSpecialFinishUI::OnClickDoubleClaim() {
    CrashLogManager::Instance().LogButtonTrig(T::TrainSpecialFinishUIName, "doubleClaimBtn");
    // The second entry records the same tap under the shared video name, so video taps can be
    // found across screens.
    CrashLogManager::Instance().LogButtonTrig(T::VideoAdName, "doubleClaimBtn");
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // Order matters: without a record the check ends before TakeTap is called.
    if (!record || !TakeTap())
        return;
    UIController::Instance().HidePanel<TrainSpecialFinishUI>();
    // OnRecord does not keep the course it found, so it is looked up again by the record's id and
    // may be missing.
    std::optional<SpecialTrainResult::Course> course = SpecialTrainResult::Find(record->skillId);
    std::shared_ptr<SkillTrainCompleteResult> result;
    if (course)
        result = GameLogic::TrainMgr().DoubleSpecialTrainExp(*course->conf, *course->ability, course->ability->Level);
    if (result) {
        // The values come from the new result, not from the record, because the second grant has
        // its own levels before and after.
        UIController::Instance().ShowPanel<TrainSpecialDoubleUI>(std::make_shared<TrainSpecialDoubleUIProperties>(
            result->SkillId, result->TotalExp, result->LastLevel, result->NowLevel));
    } else {
        BaseDebug::LogError(fmt::format(T::DoubleWithoutResult, record->skillId));
        UIUtil::ShowTip(UIUtil::Local(T::KeyDoubleFailed));
        CheckNextPop();
    }
    // Reached on success and failure alike, since either way the screen has closed.
    ActionManager::Common::RefreshRedDot.Raise();
}

}  // namespace Pellagon
