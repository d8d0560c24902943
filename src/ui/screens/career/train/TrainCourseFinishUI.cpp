/*
 * Presents one finished course from its record and gives the player two ways on. Close and confirm
 * go through OnClose and Leave. The video button goes through OnClickDoubleClaim, which requests a
 * second grant and hands the result to TrainCourseDoubleUI; that panel then advances the chain
 * when it closes. Either way stops if TakeTap refuses, and a course that cannot be resolved makes
 * OnRecord leave immediately.
 */
#include "ui/screens/career/train/TrainCourseFinishUI.h"

#include "career/GameLogic.h"
#include "career/ITrainManager.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/CrashLogManager.h"
#include "ui/screens/career/train/TrainCourseResult.h"
#include "ui/screens/career/train/TrainScreenTexts.h"
#include "ui/screens/career/train/TrainCourseDoubleUI.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon {

namespace T = TrainScreenTexts;

void TrainCourseFinishUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    // The methods below dereference these pointers unchecked, so each path has to match the
    // template's hierarchy.
    fields.Bind("panel/closeBtn", &TrainCourseFinishUI::closeBtn)
        .Bind("panel/trainIcon", &TrainCourseFinishUI::trainIcon)
        .Bind("panel/trainName", &TrainCourseFinishUI::trainName)
        .Bind("panel/abilityName", &TrainCourseFinishUI::abilityName)
        .Bind("panel/abilityExp", &TrainCourseFinishUI::abilityExp)
        .Bind("panel/bar/expBar", &TrainCourseFinishUI::expBar)
        .Bind("panel/addLevel", &TrainCourseFinishUI::addLevel)
        .Bind("panel/addLevel/abilityName2", &TrainCourseFinishUI::abilityName2)
        .Bind("panel/addLevel/lastLevel", &TrainCourseFinishUI::lastLevel)
        .Bind("panel/addLevel/addLevelArrow", &TrainCourseFinishUI::addLevelArrow)
        .Bind("panel/addLevel/nowLevel", &TrainCourseFinishUI::nowLevel)
        .Bind("panel/confirmBtn", &TrainCourseFinishUI::confirmBtn)
        .Bind("panel/doubleClaimBtn", &TrainCourseFinishUI::doubleClaimBtn);
}

void TrainCourseFinishUI::OnRecord(const VOTrainSpecialFinishData& shown) {
    std::optional<TrainCourseResult::Course> course = TrainCourseResult::Find(shown.skillId);
    if (!course) {
        BaseDebug::LogError(fmt::format(T::FinishWithoutRow, shown.skillId));
        LeaveAtOnce();
        return;
    }
    trainIcon->SetSprite(IconUtil::GetTrainSpecialIcon(course->conf->Icon).name);
    trainName->SetText(course->conf->Name());
    abilityName->SetText(course->AbilityName());
    abilityName2->SetText(course->AbilityName());
    abilityExp->SetText(TrainCourseResult::ExpText(shown.totalExp));
    // The bar reads the ability as it is now, while the experience and levels are those stored in
    // the record.
    expBar->SetFillAmount(course->ability->FillAmount());
    // The braces fill LevelWidgets by position. Both texts have the same type, so swapping them
    // would compile and show the old and new level the wrong way round.
    TrainCourseResult::ShowLevels({*addLevel, *addLevelArrow, *lastLevel, *nowLevel}, shown.lastLevel, shown.nowLevel);
}

void TrainCourseFinishUI::AddListeners() {
    close_ = closeBtn->onClick.Add([this] { OnClose(); });
    confirm_ = confirmBtn->onClick.Add([this] { OnClose(); });
    // The video button takes a placement and a callback and returns no handle to keep, hence the
    // plain RemoveListener call below.
    doubleClaimBtn->InitCallback(VideoAdPlacement::TRAIN_DOUBLE, [this] { OnClickDoubleClaim(); });
}

void TrainCourseFinishUI::RemoveListeners() {
    closeBtn->onClick.Remove(close_);
    confirmBtn->onClick.Remove(confirm_);
    doubleClaimBtn->RemoveListener();
}

void TrainCourseFinishUI::OnClose() {
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    if (!TakeTap())
        return;
    Leave();
    ActionManager::Common::RefreshRedDot.Raise();
}

// A grant without a result has nothing to show: the chain goes on from here instead.
void TrainCourseFinishUI::OnClickDoubleClaim() {
    CrashLogManager::Instance().LogButtonTrig(T::TrainCourseFinishUIName, "doubleClaimBtn");
    CrashLogManager::Instance().LogButtonTrig(T::VideoAdName, "doubleClaimBtn");
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // The record is tested first, so TakeTap is not called without one, and the code after this
    // line can dereference it.
    if (!record || !TakeTap())
        return;
    // Hides the panel directly instead of calling Leave, because the next step of the chain
    // depends on the grant: TrainCourseDoubleUI takes it on success, CheckNextPop below on
    // failure.
    UIController::Instance().HidePanel<TrainCourseFinishUI>();
    std::optional<TrainCourseResult::Course> course = TrainCourseResult::Find(record->skillId);
    // Stays null both when the course is not found and when the manager returns nothing, so one
    // branch handles both.
    std::shared_ptr<SkillTrainCompleteResult> result;
    if (course)
        result = GameLogic::TrainMgr().DoubleSpecialTrainExp(*course->conf, *course->ability, course->ability->Level);
    if (result) {
        // Four ints in a row: course, experience, level before, level after. The compiler would
        // not notice a swap.
        UIController::Instance().ShowPanel<TrainCourseDoubleUI>(std::make_shared<TrainCourseDoubleUIProperties>(
            result->SkillId, result->TotalExp, result->LastLevel, result->NowLevel));
    } else {
        BaseDebug::LogError(fmt::format(T::DoubleWithoutResult, record->skillId));
        UIUtil::ShowTip(UIUtil::Local(T::KeyDoubleFailed));
        CheckNextPop();
    }
    ActionManager::Common::RefreshRedDot.Raise();
}

}  // namespace Pellagon
