/*
 * Shows the role's abilities row by row until the close button hides the panel. It uses the same
 * binding as AllotExpUI: rows are found in Awake, tied to abilities in OnPropertiesSet and filled
 * in AfterActive.
 */
#include "ui/screens/career/ability/MyAbilityUI.h"

#include "foundation/core/CrashLogManager.h"
#include "ui/screens/career/ability/rows/MyAbilityUIItem.h"
#include "ui/screens/career/train/RowsUnder.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"

namespace Pellagon {

namespace T = TrainScreenTexts;

void MyAbilityUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("panel/closeBtn", &MyAbilityUI::closeBtn).Bind("panel/list", &MyAbilityUI::list);
}

void MyAbilityUI::Awake() {
    abilityExpItemList = RowsUnder<MyAbilityUIItem>(*list);
}

void MyAbilityUI::OnPropertiesSet() { rows_.Bind(abilityExpItemList); }

void MyAbilityUI::AfterActive() {
    // The index counts the rows actually filled, so after an ability that is gone the next row
    // takes its number and no gap appears.
    rows_.Fill(T::MyAbilityUIName, [](MyAbilityUIItem& row, int index, const UserAbility& ability) { row.SetData(index, ability); });
}

void MyAbilityUI::AddListeners() { close_ = closeBtn->onClick.Add([this] { OnCloseBtn(); }); }

void MyAbilityUI::RemoveListeners() { closeBtn->onClick.Remove(close_); }

void MyAbilityUI::OnCloseBtn() {
    CrashLogManager::Instance().LogButtonTrig(T::MyAbilityUIName, "closeBtn");
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    UIController::Instance().HidePanel<MyAbilityUI>();
}

}  // namespace Pellagon
