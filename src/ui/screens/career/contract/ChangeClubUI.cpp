/*
 * Drafts a contract request when the window opens and hands it to the contract manager when the
 * player publishes it. OnPropertiesSet fills willContract and words the window after the draft's
 * type, and OnClickPublish takes the draft out of that field again. The field is the only state
 * between the two steps, so a null there means there is nothing to publish.
 */
#include "ui/screens/career/contract/ChangeClubUI.h"

#include "career/GameLogic.h"
#include "career/IContractManager.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/CrashLogManager.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "ui/screens/career/contract/ContractScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/icons/IconUtil.h"

#include <utility>

namespace Pellagon {
namespace {

namespace T = ContractScreenTexts;

}  // namespace

void ChangeClubUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("panel/roleImage", &ChangeClubUI::roleImage)
        .Bind("panel/closeBtn", &ChangeClubUI::closeBtn)
        .Bind("panel/publishBtn", &ChangeClubUI::publishBtn)
        .Bind("panel/publishBtn/buttonText", &ChangeClubUI::buttonText)
        .Bind("panel/titleTxt", &ChangeClubUI::titleTxt)
        .Bind("panel/contentText", &ChangeClubUI::contentText);
}

void ChangeClubUI::OnPropertiesSet() {
    if (auto summary = FastLink::RoleMiniData())
        roleImage->SetSprite(IconUtil::GetRoleIcon(summary->Portrait()).name);
    // Cleared before the manager is asked, so that a draft left from an earlier showing cannot
    // pass for the result of this call.
    willContract = nullptr;
    GameLogic::ContractMgr().GenerateLeaveContract(willContract);
    publishBtn->Object().SetActive(willContract != nullptr);
    if (!willContract) {
        contentText->SetText(UIUtil::Local(T::KeyNoRequest));
        return;
    }
    // One flag picks all three texts, which keeps title, content and button in agreement; every
    // type other than ActiveLeaveContract gets the raise wording.
    const bool transfer = willContract->Type == Data::ContractTypeEnum::ActiveLeaveContract;
    titleTxt->SetText(UIUtil::Local(transfer ? T::KeyTransferTitle : T::KeyRaiseTitle));
    contentText->SetText(UIUtil::Local(transfer ? T::KeyTransferContent : T::KeyRaiseContent));
    buttonText->SetText(UIUtil::Local(transfer ? T::KeyTransferButton : T::KeyRaiseButton));
}

void ChangeClubUI::AddListeners() {
    close_ = closeBtn->onClick.Add([this] { OnClickClose(); });
    publish_ = publishBtn->onClick.Add([this] { OnClickPublish(); });
}

void ChangeClubUI::RemoveListeners() {
    closeBtn->onClick.Remove(close_);
    publishBtn->onClick.Remove(publish_);
}

void ChangeClubUI::Tap(std::string_view button) {
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    CrashLogManager::Instance().LogButtonTrig(T::ChangeClubUIName, button);
    AudioManager::Instance().PlayDefaultClickBtn();
}

// The request goes once: the window is hidden with it.
void ChangeClubUI::OnClickPublish() {
    Tap(T::PublishButtonName);
    // The exchange empties the field before anything else happens, so a second click finds null
    // and returns, while the local pointer keeps the draft alive until it is published.
    auto request = std::exchange(willContract, nullptr);
    if (!request)
        return;
    UIController::Instance().HidePanel<ChangeClubUI>();
    GameLogic::ContractMgr().PublishLeaveContract(request);
    UIUtil::ShowTip(UIUtil::Local(T::KeyPublished));
    // Raised last, so that whoever listens redraws after the request has been handed over.
    ActionManager::Main::RefreshMainUI.Raise();
}

void ChangeClubUI::OnClickClose() {
    Tap(T::CloseButtonName);
    UIController::Instance().HidePanel<ChangeClubUI>();
    willContract = nullptr;
}

}  // namespace Pellagon
