/*
 * Turns one tap on the draft invitation into a sign-up, a postponement or a plain close, then
 * hands control back to the popup chain. Each button goes through TakeTap, which lets a single tap
 * act until OnPropertiesSet clears the flag for the next showing. Signing asks DraftManager and,
 * on success, settles the hub's messages through ReportSignUp; skipping stores a new date window
 * and posts a reminder. All three paths hide the panel before they call CheckNextPop.
 */
#include "ui/screens/career/draft/DraftSignUI.h"

#include "career/DraftManager.h"
#include "career/MessageFactory.h"
#include "career/MessageManager.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/CrashLogManager.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniData.h"
#include "ui/screens/career/draft/DraftScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {
namespace {

namespace T = DraftScreenTexts;

// Draft reminders of the hub: the sign-up put off (waiting) and the sign-up done (read only).
constexpr int PutOffMessage = 0;
constexpr int SignedUpMessage = 1;

// Falls back to an empty string both when there is no summary and when the summary has no name, so
// callers need no check.
std::string RoleName() {
    auto summary = FastLink::RoleMiniData();
    return summary ? summary->name.value_or(std::string()) : std::string();
}

// A waiting reminder is done with the sign-up; without one, the hub learns of it by a new one.
void ReportSignUp() {
    bool waited = false;
    // The loop has no early exit: if two reminders wait, both become handled. Messages in another
    // state don't count, so a list of handled ones still leads to a new message.
    for (const auto& message : MessageManager::Instance().GetMsgListByType(ConfMainMsgTypeEnum::MSG_DRAFT))
        if (message->MsgState == MessageState::WaitingProcess) {
            message->SetState(MessageState::Handled);
            waited = true;
        }
    if (!waited)
        MessageFactory::CreateDraftMessage(SignedUpMessage, RoleName(), 0);
    ActionManager::Main::RefreshMainMessage.Raise();
    // The message changes are saved now, so that leaving the game keeps them.
    if (auto role = FastLink::RoleData())
        Data::RoleDataExtensions::MarkDirty(*role);
}

}  // namespace

void DraftSignUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("panel/closeBtn", &DraftSignUI::closeBtn)
        .Bind("panel/signBtn", &DraftSignUI::signBtn)
        .Bind("panel/skipBtn", &DraftSignUI::skipBtn);
}

// Success has no text of its own and would fall to the general failure line, so OnClickSign tests
// for it first.
std::string DraftSignUI::DraftErrorToLocal(DraftError error) {
    switch (error) {
        case DraftError::AgeTooYoung: return UIUtil::Local(T::KeyTooYoung);
        case DraftError::AlreadySignedUp: return UIUtil::Local(T::KeyAlreadySignedUp);
        case DraftError::NotInDraftPeriod: return UIUtil::Local(T::KeyNotInPeriod);
        case DraftError::OnlyCLBCanAttend: return UIUtil::Local(T::KeyOnlyCLB);
        default: return UIUtil::Local(T::KeySignFailed);
    }
}

// The handles are kept because RemoveListeners needs them to take off exactly these callbacks; a
// second add without a remove would overwrite them.
void DraftSignUI::AddListeners() {
    close_ = closeBtn->onClick.Add([this] { OnClickClose(); });
    sign_ = signBtn->onClick.Add([this] { OnClickSign(); });
    skip_ = skipBtn->onClick.Add([this] { OnClickSkip(); });
}

void DraftSignUI::RemoveListeners() {
    closeBtn->onClick.Remove(close_);
    signBtn->onClick.Remove(sign_);
    skipBtn->onClick.Remove(skip_);
}

bool DraftSignUI::TakeTap(std::string_view button) {
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    CrashLogManager::Instance().LogButtonTrig(T::DraftSignUIName, button);
    // One flag serves all three buttons, so a skip after a sign is refused too. A refused tap has
    // still been heard and logged.
    if (acted_)
        return false;
    acted_ = true;
    return true;
}

void DraftSignUI::OnClickSign() {
    if (!TakeTap(T::SignButtonName))
        return;
    const DraftError answer = DraftManager::Instance().DraftSign();
    if (answer == DraftError::Success) {
        UIUtil::ShowTip(UIUtil::Local(T::KeySignedUp));
        ReportSignUp();
    } else {
        // A refusal is only told to the player; the panel closes and the chain goes on just as
        // after a success.
        UIUtil::ShowTip(DraftErrorToLocal(answer));
    }
    Leave();
}

void DraftSignUI::OnClickSkip() {
    if (!TakeTap(T::SkipButtonName))
        return;
    UIController::Instance().HidePanel<DraftSignUI>();
    if (auto role = FastLink::RoleData()) {
        const Date today = FastLink::Today();
        // The window runs from today to PutOffDays later: a skip on 1 March ends it on 16 March.
        // Without role data no window or reminder is made, but the chain still moves on.
        role->DraftData.SetStartAndEnd(today, today.AddDays(PutOffDays));
        MessageFactory::CreateDraftMessage(PutOffMessage, RoleName(), 0);
        Data::RoleDataExtensions::MarkDirty(*role);
    }
    CheckNextPop();
}

void DraftSignUI::OnClickClose() {
    if (!TakeTap(T::CloseButtonName))
        return;
    Leave();
}

void DraftSignUI::Leave() {
    UIController::Instance().HidePanel<DraftSignUI>();
    CheckNextPop();
}

}  // namespace Pellagon
