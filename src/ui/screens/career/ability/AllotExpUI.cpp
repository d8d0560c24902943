/*
 * Drives the panel on which free experience is spread over abilities. Awake collects the rows,
 * OnPropertiesSet binds them to the role's abilities and AfterActive fills them, so each step
 * needs the one before. While the panel listens, OnAddExp only redraws the dots from the remaining
 * allotments and the free experience, which are read from DataManager and the role manager and not
 * kept here. The next button closes the panel once no usable allotment is left.
 */
#include "ui/screens/career/ability/AllotExpUI.h"

#include "career/GameLogic.h"
#include "career/IRoleManager.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/CrashLogManager.h"
#include "state/DataManager.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniData.h"
#include "state/RoleMiniDataExtensions.h"
#include "ui/screens/career/ability/rows/AddAbilityExpItem.h"
#include "ui/screens/career/widgets/ExpDotsItem.h"
#include "ui/screens/career/train/RowsUnder.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

#include <algorithm>

namespace Pellagon {
namespace {

namespace T = TrainScreenTexts;

}  // namespace

void AllotExpUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("panel/list", &AllotExpUI::list)
        .Bind("panel/expDotsItem", &AllotExpUI::expDotsItem)
        .Bind("panel/nextBtn", &AllotExpUI::nextBtn);
}

void AllotExpUI::Awake() {
    addAbilityExpItemList = RowsUnder<AddAbilityExpItem>(*list);
}

void AllotExpUI::OnPropertiesSet() { rows_.Bind(addAbilityExpItemList); }

void AllotExpUI::AfterActive() {
    SetAbilityListDatas();
    // The same call as in OnExpChange apart from the last argument, which is false for this first
    // drawing.
    expDotsItem->ReduceExpDot(Data::DataManager::Instance().ExpAddTimes, GameLogic::RoleMgr().GetFreeExp(), false);
}

void AllotExpUI::SetAbilityListDatas() {
    rows_.Fill(T::AllotExpUIName, [](AddAbilityExpItem& row, int index, const UserAbility& ability) {
        row.SetData(index, ability, true, true);
    });
}

void AllotExpUI::AddListeners() {
    // The handler captures this, so its handle is kept for RemoveListeners to take off exactly
    // this one.
    exp_ = ActionManager::AllotExpUI::OnAddExp.Add([this] { OnExpChange(); });
    next_ = nextBtn->onClick.Add([this] { OnClickNextBtn(); });
}

void AllotExpUI::RemoveListeners() {
    ActionManager::AllotExpUI::OnAddExp.Remove(exp_);
    nextBtn->onClick.Remove(next_);
}

void AllotExpUI::OnExpChange() {
    expDotsItem->ReduceExpDot(Data::DataManager::Instance().ExpAddTimes, GameLogic::RoleMgr().GetFreeExp(), true);
}

bool AllotExpUI::AnyAbilityTakesExp() const {
    // Abilities are fetched afresh, since a binding keeps only the id and the row. A missing
    // ability counts as unable, and with no bound rows the answer is false.
    return std::any_of(rows_.Rows().begin(), rows_.Rows().end(), [](const auto& bound) {
        std::shared_ptr<UserAbility> ability = GameLogic::AbilityMgr().GetAbility(bound.first);
        return ability && !ability->IsMaxLevel;
    });
}

// With every ability at its top no allotment can be used: they are given up and the free
// experience waits for an ability that can take it.
void AllotExpUI::OnClickNextBtn() {
    CrashLogManager::Instance().LogButtonTrig(T::AllotExpUIName, "nextBtn");
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // With 2 allotments left and one ability below its top, the player gets the tip and stays;
    // with all at the top, the 2 are forgone and the panel closes; with 0 it closes at once.
    if (Data::DataManager::Instance().ExpAddTimes > 0) {
        if (AnyAbilityTakesExp()) {
            UIUtil::ShowTip(UIUtil::Local(T::KeyAllotmentsLeft));
            return;
        }
        GameLogic::RoleMgr().ForgoExpAssignTimes();
    }
    UIController::Instance().HidePanel<AllotExpUI>();
    CheckNextPop();
    // Either record can be absent, so each is marked only when it is there.
    if (auto role = FastLink::RoleData())
        Data::RoleDataExtensions::MarkDirty(*role);
    if (auto summary = FastLink::RoleMiniData())
        Data::RoleMiniDataExtensions::MarkDirty(*summary);
}

}  // namespace Pellagon
