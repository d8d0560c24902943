/*
 * Shows one place of the role list in one of three states and turns its buttons into events or
 * panel changes. SetData stores the slot and chooses the state; the click handlers read the stored
 * slot later. Selection travels through ActionManager's OnSelectRole: the tapped item raises it,
 * and the enabled items, the tapped one included, set their own light from the id received.
 */
#include "ui/screens/flow/startup/SelectRoleItem.h"

#include "career/GameLogic.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "career/IGameManager.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/SelectionLight.h"
#include "ui/screens/career/create/CreateUIProperties.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/icons/IconUtil.h"

#include <fmt/format.h>

namespace Pellagon {
void SelectRoleItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("selectBtn", &SelectRoleItem::selectBtn)
        .Add("createRoleBtn", &SelectRoleItem::createRoleBtn)
        .Add("createSlotBtn", &SelectRoleItem::createSlotBtn)
        .Add("ageText", &SelectRoleItem::ageText)
        .Add("posItem", &SelectRoleItem::posItem)
        .Add("roleIcon", &SelectRoleItem::roleIcon)
        .Add("numberText", &SelectRoleItem::numberText)
        .Add("nameText", &SelectRoleItem::nameText)
        .Add("retireMark", &SelectRoleItem::retireMark)
        .Add("selectBox", &SelectRoleItem::selectBox);
}

// The handles kept here are what OnDisable removes, so the two must stay paired; a listener left
// behind would still call into a disabled item.
void SelectRoleItem::OnEnable() {
    createSlotBtn->InitCallback(VideoAdPlacement::CREATE_ROLE_SLOT, [this] { OnClickCreateSlotBtn(); });
    select_ = selectBtn->onClick.Add([this] {
        CrashLogManager::Instance().LogButtonTrig(ScreenTexts::SelectRoleUIId, ScreenTexts::SelectButtonName);
        AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
        // The id is read from slot_ at the moment of the tap, so an item that SetData has refilled
        // reports its present role.
        ActionManager::SelectRoleUI::OnSelectRole.Raise(slot_.roleId);
    });
    create_ = createRoleBtn->onClick.Add([] {
        CrashLogManager::Instance().LogButtonTrig(ScreenTexts::SelectRoleUIId, ScreenTexts::CreateRoleButtonName);
        AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
        UIController& ui = UIController::Instance();
        // The properties carry this screen's id to the creation panel, unlike the openings in
        // SelectRoleUI, which pass none.
        ui.OpenPanel(std::string(ScreenTexts::CreateUIId),
                     std::make_shared<CreateUIProperties>(std::string(ScreenTexts::SelectRoleUIId)));
        ui.HidePanel(std::string(ScreenTexts::SelectRoleUIId));
    });
    chosen_ = ActionManager::SelectRoleUI::OnSelectRole.Add([this](int roleId) { OnSelectRoleChanged(roleId); });
}

void SelectRoleItem::OnDisable() {
    createSlotBtn->RemoveListener();
    selectBtn->onClick.Remove(select_);
    createRoleBtn->onClick.Remove(create_);
    ActionManager::SelectRoleUI::OnSelectRole.Remove(chosen_);
}

// Exactly one of the three buttons is active afterwards. A create slot shows createSlotBtn;
// otherwise roleId 12 shows selectBtn and roleId 0 shows createRoleBtn.
void SelectRoleItem::SetData(const VOSelectRoleItemData& slot, int selectedRoleId) {
    slot_ = slot;
    SetLight(slot.roleId == selectedRoleId);
    const bool role = !slot.isCreateSlot && slot.roleId > 0;
    createSlotBtn->Object().SetActive(slot.isCreateSlot);
    selectBtn->Object().SetActive(role);
    createRoleBtn->Object().SetActive(!slot.isCreateSlot && slot.roleId <= 0);
    retireMark->SetActive(role && slot.retire);
    for (Platform::GameObject* shown : {&ageText->Object(), &posItem->Object(), &roleIcon->Object(),
                                        &numberText->Object(), &nameText->Object()})
        shown->SetActive(role);
    // A place without a role keeps the old texts and sprites, which are hidden by now; they are
    // filled again before a role is next shown.
    if (!role)
        return;
    // The pattern is localized text known only at run time, hence fmt::runtime; a malformed
    // translation would throw here instead of failing the build.
    ageText->SetText(fmt::format(fmt::runtime(UIUtil::Local(ScreenTexts::KeyRoleAge)), slot.age));
    // A batter who has not chosen a position yet shows no badge.
    posItem->Object().SetActive(slot.position != Sim::Position::None);
    if (slot.position != Sim::Position::None)
        posItem->SetData(slot.position);
    roleIcon->SetSprite(IconUtil::GetRoleIcon(slot.icon).name);
    numberText->SetText(std::to_string(slot.number));
    numberText->color = Platform::Color{slot.NumberColor.r, slot.NumberColor.g, slot.NumberColor.b, slot.NumberColor.a};
    nameText->SetText(slot.roleName);
}

// The test for a positive id keeps free places dark, since several of them may hold the same
// non-positive id.
void SelectRoleItem::OnSelectRoleChanged(int roleId) { SetLight(roleId == slot_.roleId && slot_.roleId > 0); }

// Show and Hide get the same seq_, so this item's light is driven through a single sequence
// whichever way it changes.
void SelectRoleItem::SetLight(bool light) {
    if (light)
        SelectionLight::Show(*selectBox, seq_);
    else
        SelectionLight::Hide(*selectBox, seq_);
}

void SelectRoleItem::OnClickCreateSlotBtn() {
    CrashLogManager::Instance().LogButtonTrig(ScreenTexts::SelectRoleUIId, ScreenTexts::CreateSlotButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // The unlock comes before the event because SelectRoleUI answers OnCreateSlot by refreshing
    // the list, which should already find the new place.
    GameLogic::GameMgr().UnlockByVideo();
    ActionManager::SelectRoleUI::OnCreateSlot.Raise();
}

}  // namespace Pellagon
