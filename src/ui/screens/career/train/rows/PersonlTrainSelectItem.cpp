/*
 * Draws one coach of the choice panel and carries out hiring and stopping. SetData stores the
 * config row and draws the fixed parts, then UpdateData picks the button from the manager's state
 * and the role's money. LearnPersonalTrain runs UpdateData again on the enabled rows, so hiring
 * one coach can change the buttons of the others. A successful hire is logged and closes the
 * panel.
 */
#include "ui/screens/career/train/rows/PersonlTrainSelectItem.h"

#include "career/GameLogic.h"
#include "career/ITrainManager.h"
#include "foundation/config/enums/ConfResourceEnum.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/CrashLogManager.h"
#include "state/FastLink.h"
#include "career/IItemManager.h"
#include "state/ResourceUtil.h"
#include "state/RoleMiniData.h"
#include "ui/UIPorts.h"
#include "ui/screens/career/train/TrainPersonalUI.h"
#include "ui/screens/career/train/TrainScreenTexts.h"
#include "ui/screens/career/train/rows/CoachCard.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {
namespace {

namespace T = TrainScreenTexts;

void Click(std::string_view button) {
    CrashLogManager::Instance().LogButtonTrig(T::TrainPersonalUIName, button);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
}

}  // namespace

void PersonlTrainSelectItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("trainBg", &PersonlTrainSelectItem::trainBg)
        .Bind("trainBg/trainIcon", &PersonlTrainSelectItem::trainIcon)
        .Bind("trainName", &PersonlTrainSelectItem::trainName)
        .Bind("costValue", &PersonlTrainSelectItem::costValue)
        .Bind("trainBtn", &PersonlTrainSelectItem::trainBtn)
        .Bind("trainGrayBtn", &PersonlTrainSelectItem::trainGrayBtn)
        .Bind("unTrainBtn", &PersonlTrainSelectItem::unTrainBtn);
}

// The row must not be null, since it is read straight away. The null checks in the other methods
// cover an item that has not been given a row yet.
void PersonlTrainSelectItem::SetData(ConfRow<ConfPersonalTrian> row) {
    conf = std::move(row);
    costValue->SetText(CoachCard::WeekCost(std::to_string(conf->WeekCost)));
    trainName->SetText(conf->Name());
    CoachCard::Draw(*conf, *trainBg, *trainIcon);
    UpdateData();
}

void PersonlTrainSelectItem::UpdateData() {
    if (!conf)
        return;
    const bool learning = GameLogic::TrainMgr().IsPersonalLearning(*conf);
    const bool affordable = ResourceUtil::CheckEnough(ConfResourceEnum::MONEY, conf->WeekCost);
    // The three conditions exclude each other, so exactly one button shows. Being hired wins over
    // the price: a hired coach whose week the role cannot pay still shows the stop button, not the
    // grey one.
    unTrainBtn->Object().SetActive(learning);
    trainBtn->Object().SetActive(affordable && !learning);
    trainGrayBtn->Object().SetActive(!affordable && !learning);
}

void PersonlTrainSelectItem::OnClickTrainBtn() {
    Click("trainBtn");
    if (!conf)
        return;
    // The manager has the last word, even though the button showed only when the coach looked
    // affordable and free. Both refusals return early, which leaves the panel open for another
    // choice and logs no signing.
    switch (GameLogic::TrainMgr().AssignPersonalCoach(conf->Id)) {
        case AssignPersonalCoachError::NotEnoughMoney: UIUtil::ShowTip(UIUtil::Local(T::KeyNoMoney)); return;
        case AssignPersonalCoachError::Duplicate: UIUtil::ShowTip(UIUtil::Local(T::KeyCoachHired)); return;
        case AssignPersonalCoachError::Success: break;
    }
    const auto summary = FastLink::RoleMiniData();
    // Without a role summary the signing is still logged, with age 0.
    UIPorts::ScreenServices.Get()->LogSignCoach(summary ? summary->age : 0, conf->MatchType, conf->IconBack, conf->Type,
                                                conf->WeekCost, GameLogic::ItemMgr().GetCount(ConfResourceEnum::MONEY));
    UIController::Instance().HidePanel<TrainPersonalUI>();
}

void PersonlTrainSelectItem::OnClickTrainGrayBtn() {
    Click("trainGrayBtn");
    // The grey button shows only for lack of money, so the tip needs no further check.
    UIUtil::ShowTip(UIUtil::Local(T::KeyNoMoney));
}

void PersonlTrainSelectItem::OnClickUnTrainBtn() {
    Click("unTrainBtn");
    if (conf)
        GameLogic::TrainMgr().StopPersonalCoach(static_cast<Data::PersonalCoachType>(conf->Type), PersonalCoachStopReason::UserStop);
}

void PersonlTrainSelectItem::OnEnable() {
    gray_ = trainGrayBtn->onClick.Add([this] { OnClickTrainGrayBtn(); });
    hire_ = trainBtn->onClick.Add([this] { OnClickTrainBtn(); });
    stop_ = unTrainBtn->onClick.Add([this] { OnClickUnTrainBtn(); });
    // This listener outlives a single press, so it has to be removed in OnDisable along with the
    // three button listeners.
    learn_ = ActionManager::Train::LearnPersonalTrain.Add([this] { UpdateData(); });
}

void PersonlTrainSelectItem::OnDisable() {
    trainGrayBtn->onClick.Remove(gray_);
    trainBtn->onClick.Remove(hire_);
    unTrainBtn->onClick.Remove(stop_);
    ActionManager::Train::LearnPersonalTrain.Remove(learn_);
}

}  // namespace Pellagon
