/*
 * Draws the training tab from live role and training data and turns presses into panels, a
 * confirmation window or a call to the training manager. Awake prepares the slots and rows once;
 * OnPropertiesSet then refills the whole tab and starts the entrance. After that the listeners
 * redraw single parts: the point counter, the special course block or the red dot. No copy of the
 * running course is kept, so redraws and presses fetch it afresh. Halving a course goes from the
 * press through the confirmation window to the manager, and back to a redraw on success.
 */
#include "ui/screens/career/train/TrainUI.h"

#include "career/GameLogic.h"
#include "career/ITrainManager.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfClubPlayerBonus.h"
#include "foundation/config/DecodeUtil.h"
#include "foundation/config/GameConst.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "ui/screens/career/train/TrainScreenTexts.h"
#include "ui/screens/career/train/TrainCourseUI.h"
#include "ui/screens/career/train/rows/PersonalTrainItem.h"
#include "ui/screens/career/train/rows/TalentAddPointItem.h"
#include "ui/screens/flow/windows/SecondaryConfirmUI.h"
#include "ui/screens/career/train/RowsUnder.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/icons/IconUtil.h"

#include <fmt/format.h>

#include <chrono>

namespace Pellagon {
namespace {

namespace T = TrainScreenTexts;

void Click(std::string_view button) {
    CrashLogManager::Instance().LogButtonTrig(T::TrainUIName, button);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
}

// Whole days, with any part of a day cut off toward zero. The result is negative when to lies
// before from.
int DaysBetween(const Date& from, const Date& to) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(to - from).count());
}

}  // namespace

void TrainUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    const std::string content = "safeArea/scrollView/Viewport/Content/";
    const std::string special = content + "special/";
    fields.Bind(".", &TrainUI::showAnim)
        .Bind("safeArea/scrollView", &TrainUI::scrollView)
        .Bind(content + "normal/leftpPointText", &TrainUI::leftpPointText)
        .Bind(content + "normal/talentList", &TrainUI::talentList)
        .Bind(content + "special", &TrainUI::specialTrain)
        .Bind(special + "specialTrainAddBtn", &TrainUI::specialTrainAddBtn)
        .Bind(special + "sepcialTrainIconBg", &TrainUI::sepcialTrainIconBg)
        .Bind(special + "sepcialTrainIconBg/specialTrainIcon", &TrainUI::specialTrainIcon)
        .Bind(special + "specialTrainEmptyTitle", &TrainUI::specialTrainEmptyTitle)
        .Bind(special + "specialTrainNameTitle", &TrainUI::specialTrainNameTitle)
        .Bind(special + "specialTrainDesc", &TrainUI::specialTrainDesc)
        .Bind(special + "leftDays", &TrainUI::leftDays)
        .Bind(special + "leftDays/specialTrainLeftDay", &TrainUI::specialTrainLeftDay)
        .Bind(special + "leftDays/specialTrainEndDay", &TrainUI::specialTrainEndDay)
        .Bind(special + "leftDays/speedUpBtn", &TrainUI::speedUpBtn)
        .Bind(special + "specialTrainRedDot", &TrainUI::specialTrainRedDot)
        .Bind(content + "coaches/personalTrain_1", &TrainUI::personalTrain_1)
        .Bind(content + "coaches/personalTrain_2", &TrainUI::personalTrain_2);
}

// One slot template serves both coach types: the tab says which slot shows which, and its
// entrance runs both.
void TrainUI::Awake() {
    // A slot reads this type both to find its coach and to open the matching choice, so it must be
    // set before the slot is first drawn or tapped.
    personalTrain_1->type = static_cast<int>(Data::PersonalCoachType::EnergyCoach);
    personalTrain_2->type = static_cast<int>(Data::PersonalCoachType::SkillCoach);
    talentAddPointItems = RowsUnder<TalentAddPointItem>(*talentList);
    showAnim->personTrainItem = {personalTrain_1, personalTrain_2};
}

Date TrainUI::GameToday() { return FastLink::Today(); }

// Without role data the count reads 0, so the counter can be drawn before a role exists.
int TrainUI::BonusFreePoint() {
    auto role = FastLink::RoleData();
    return role ? role->TrainData.BonusFreePoint : 0;
}

std::shared_ptr<Data::SkillTrainData> TrainUI::TrainingSpecialData() { return GameLogic::TrainMgr().GetTrainingSkill(); }

// The entrance starts last, over parts that are already filled in and scrolled into place.
void TrainUI::OnPropertiesSet() {
    InitTalentAddPointItems();
    UpdateLeftPoint();
    UpdateSkillTrainData();
    InitPersonalTrainItem();
    scrollView->SetVerticalNormalizedPosition(1);
    RefreshRedDot();
    showAnim->PlayShowAnim();
}

void TrainUI::InitTalentAddPointItems() {
    const auto summary = FastLink::RoleMiniData();
    if (!summary)
        return;
    ConfRows<ConfClubPlayerBonus> bonuses = ConfigManger::Instance().GetAllConfClubPlayerBonus(static_cast<PlayerDuty>(summary->duty));
    for (std::size_t i = 0; i < bonuses.size(); ++i) {
        // Bonuses and rows pair up by position alone. With 5 bonuses and 4 rows, index 4 is logged
        // and the loop ends; with fewer bonuses than rows, the leftover rows are not touched.
        if (i >= talentAddPointItems.size()) {
            BaseDebug::LogError(fmt::format(T::BonusBeyondRows, i));
            return;
        }
        SetTalentAddPointItem(*talentAddPointItems[i], static_cast<ConfClubPlayerBonusEnum>(bonuses[i]->Id));
    }
}

void TrainUI::SetTalentAddPointItem(TalentAddPointItem& row, ConfClubPlayerBonusEnum id) {
    if (!ConfigManger::Instance().GetConfClubPlayerBonusById(EnumValue(id))) {
        BaseDebug::LogError(fmt::format(T::BonusWithoutRow, EnumToString(id)));
        return;
    }
    row.SetData(id);
}

// The id is ignored because the free points are one shared total, whichever bonus changed. The
// parameter lets the AddTrainPoint listener pass its id, and its default lets OnPropertiesSet call
// without one.
void TrainUI::UpdateLeftPoint(ConfClubPlayerBonusEnum) { leftpPointText->SetText(std::to_string(BonusFreePoint())); }

// One flag switches the block between its empty and its running look, so both sets of nodes are
// written on each call and cannot show together. It runs on showing the tab, on LearnSpecialTrain
// and after a successful halving.
void TrainUI::UpdateSkillTrainData() {
    const std::shared_ptr<Data::SkillTrainData> running = TrainingSpecialData();
    const bool runs = running != nullptr;
    specialTrainAddBtn->Object().SetActive(!runs);
    specialTrainAddBtn->interactable = !runs;
    sepcialTrainIconBg->Object().SetActive(runs);
    sepcialTrainIconBg->interactable = false;
    // A running course also stops the block itself from taking presses, so the course choice
    // cannot be opened from here until no course runs.
    specialTrain->interactable = !runs;
    leftDays->SetActive(runs);
    specialTrainEmptyTitle->Object().SetActive(!runs);
    specialTrainDesc->Object().SetActive(!runs);
    specialTrainNameTitle->Object().SetActive(runs);
    if (!runs)
        return;
    // One halving per course: the button goes away once the count leaves 0, the same condition the
    // press handler checks.
    speedUpBtn->Object().SetActive(running->SpeedUpCount == 0);
    // A course without a config row keeps the icon and name drawn before; its remaining days and
    // end date are still written below.
    if (ConfRow<ConfSkillTrain> conf = running->Cfg()) {
        specialTrainIcon->SetSprite(IconUtil::GetTrainSpecialIcon(conf->Icon).name);
        specialTrainNameTitle->SetText(conf->Name());
    }
    specialTrainLeftDay->SetText(std::to_string(DaysBetween(GameToday(), running->EndTime)));
    specialTrainEndDay->SetText(running->EndTime.ToString());
}

void TrainUI::InitPersonalTrainItem() {
    personalTrain_1->SetData();
    personalTrain_2->SetData();
}

void TrainUI::RefreshRedDot() { specialTrainRedDot->SetActive(GameLogic::TrainMgr().IsNeedTrainSkillRedDot()); }

void TrainUI::OnClickSpecialTrainAddBtn() {
    Click("specialTrainAddBtn");
    UIController::Instance().ShowPanel<TrainCourseUI>();
}

void TrainUI::OnClickSpecialTrainSpeedUpBtn() {
    Click("speedUpBtn");
    const std::shared_ptr<Data::SkillTrainData> running = TrainingSpecialData();
    const Date today = GameToday();
    // The button may still be on screen after the state has moved on, so the press checks again. A
    // course that ends today or earlier is refused, which also keeps the day count below from
    // being negative.
    if (!running || running->EndTime <= today || running->SpeedUpCount > 0)
        return;
    // Integer division rounds down: 7 days left give 3, and 1 day gives 0. The figure only feeds
    // the window's text; the halving itself is done by the manager.
    const int days = DaysBetween(today, running->EndTime) / 2;
    // The constant is held encoded and has to be decoded before it can be shown as a price.
    const int cost = DecodeUtilExtension::Decode(GameConst::SPECIAL_TRAIN_SPEEDUP_DIAMOND);
    // Nothing is spent at this point; the window receives the halving as a callback. That callback
    // holds a bare this, so the tab has to be alive when it runs.
    UIController::Instance().OpenWindow<SecondaryConfirmUI>(std::make_shared<SecondaryConfirmUIProperties>(
        UIUtil::Local(T::KeySpeedUpTitle), Utility::SafeFormat(UIUtil::Local(T::KeySpeedUpContent), cost, std::to_string(days)),
        [this] { SpeedUpSpecialTrain(); }, nullptr, false, false, true));
}

void TrainUI::SpeedUpSpecialTrain() {
    // The manager decides at the time of confirming, which can differ from what held when the
    // window opened. Only a success changes the block; the other results leave it as drawn and
    // show a tip.
    switch (GameLogic::TrainMgr().ReduceSkillHalfTime()) {
        case SkillHalfTimeError::Success: UpdateSkillTrainData(); break;
        case SkillHalfTimeError::NoSkillItem: UIUtil::ShowTip(UIUtil::Local(T::KeyNoTraining)); break;
        case SkillHalfTimeError::NotEnoughDiamond: UIUtil::ShowTip(UIUtil::Local(T::KeyNoDiamond)); break;
    }
}

// Seven subscriptions are made here, and RemoveListeners drops the same seven by handle. A new one
// needs its own handle and a line in both methods, or it would pile up with repeated showings.
void TrainUI::AddListeners() {
    point_ = ActionManager::Train::AddTrainPoint.Add([this](ConfClubPlayerBonusEnum id) { UpdateLeftPoint(id); });
    learn_ = ActionManager::Train::LearnSpecialTrain.Add([this] { UpdateSkillTrainData(); });
    redDot_ = ActionManager::Common::RefreshRedDot.Add([this] { RefreshRedDot(); });
    // The add button, the block and the icon share one handler, so a press on any of them is
    // logged under the add button's name.
    add_ = specialTrainAddBtn->onClick.Add([this] { OnClickSpecialTrainAddBtn(); });
    block_ = specialTrain->onClick.Add([this] { OnClickSpecialTrainAddBtn(); });
    icon_ = sepcialTrainIconBg->onClick.Add([this] { OnClickSpecialTrainAddBtn(); });
    speedUp_ = speedUpBtn->onClick.Add([this] { OnClickSpecialTrainSpeedUpBtn(); });
}

void TrainUI::RemoveListeners() {
    ActionManager::Train::AddTrainPoint.Remove(point_);
    ActionManager::Train::LearnSpecialTrain.Remove(learn_);
    ActionManager::Common::RefreshRedDot.Remove(redDot_);
    specialTrainAddBtn->onClick.Remove(add_);
    specialTrain->onClick.Remove(block_);
    sepcialTrainIconBg->onClick.Remove(icon_);
    speedUpBtn->onClick.Remove(speedUp_);
}

}  // namespace Pellagon
