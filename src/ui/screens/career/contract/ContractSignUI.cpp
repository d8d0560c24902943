/*
 * Shows one offer and carries the player's answer to the contract manager. Each showing clears the
 * tap guard, sets the texts and the visible buttons, and then builds the entry, which relies on
 * that visibility. The three buttons share the guard, so the first tap decides the showing. An
 * answer goes to the manager, hides the paper and then raises the contract-change event that the
 * list listens to.
 */
#include "ui/screens/career/contract/ContractSignUI.h"

#include "career/GameLogic.h"
#include "career/IContractManager.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/screens/career/contract/ContractScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

#include <fmt/format.h>

namespace Pellagon {
namespace {

namespace T = ContractScreenTexts;
using Data::ContractState;

}  // namespace

// The shared widgets are bound by the base call; only those found on the offer paper alone are
// added here.
void ContractSignUI::DeclareFields(Platform::FieldList& fields) {
    ContractPaperUI::DeclareFields(fields);
    fields.Bind("closeButton", &ContractSignUI::closeButton)
        .Bind("paperPanel/paperImage0", &ContractSignUI::paperImage0)
        .Bind("paperPanel/paperImage2/titleDescText", &ContractSignUI::titleDescText)
        .Bind("paperPanel/paperImage2/contractRejectedText", &ContractSignUI::contractRejectedText)
        .Bind("paperPanel/paperImage2/goalRefreshSlot/goalRefreshTipText", &ContractSignUI::goalRefreshTipText)
        .Bind("paperPanel/paperImage2/rejectSlot/rejectBtn", &ContractSignUI::rejectBtn)
        .Bind("paperPanel/paperImage2/acceptSlot/acceptBtn", &ContractSignUI::acceptBtn);
}

// SetData must come before PlayAnim: the entry skips inactive goal rows and buttons, and an
// earlier entry may have left buttons inactive that this offer needs.
void ContractSignUI::OnPropertiesSet() {
    acted_ = false;
    SetData();
    PlayAnim();
    AudioManager::Instance().PlayEffect(T::PaperSound, 1);
}

// Missing properties and properties without a contract are treated alike: the paper is logged and
// emptied, and the answer buttons stay hidden.
void ContractSignUI::SetData() {
    const Data::ContractData* contract = properties ? properties->ContractData.get() : nullptr;
    if (contract == nullptr) {
        BaseDebug::LogError(fmt::format(T::PaperWithoutContract, T::ContractSignUIName));
        View(T::ContractSignUIName).Clear();
        titleDescText->SetText({});
    } else {
        const auto club = static_cast<ConfTeamEnum>(contract->ClubId);
        // FullName is asked only for a club that has a row; otherwise the title is formatted with
        // an empty name.
        const std::string clubName = ConfClubExtensions::Config(club) ? ConfClubExtensions::FullName(club) : std::string();
        titleDescText->SetText(Utility::SafeFormat(UIUtil::Local(T::KeyPaperTitle), clubName));
        View(T::ContractSignUIName).Fill(*contract);
    }
    // Only a pending offer can be answered. A rejected one shows its mark instead, and any other
    // state shows neither the buttons nor the mark.
    const bool waiting = contract != nullptr && contract->State == ContractState::Pending;
    rejectBtn->Object().SetActive(waiting);
    acceptBtn->Object().SetActive(waiting);
    goalRefreshTipText->Object().SetActive(waiting);
    contractRejectedText->Object().SetActive(contract != nullptr && contract->State == ContractState::REJECTED);
}

// The sheets start at 0, 0.4 and 0.6 s and take 0.3 s each, so the top one rests at 0.9 s, just
// before the first goal at 1.0 s.
void ContractSignUI::PlayAnim() {
    // Stops the callbacks of an earlier entry before the widgets are put back into their start
    // poses.
    seq.Kill();
    Extensions::SetAlpha(*windowDarkImage, 0);
    auto& close = Platform::UI::RectOf(closeButton->Object());
    Extensions::SetAlpha(close, 0);
    seq = Platform::TweenEngine::Current().NewSequence();
    // The close button only fades in and is never made inactive here, unlike the answer buttons,
    // which wait for their rise.
    seq.Append(Platform::TweenShortcuts::Fade(*windowDarkImage, 0.8f, 0.5f)).Join(AnimationExtensions::DOFade(close, 1, 0.5f));
    ContractPaperView::InsertSheet(seq, *paperImage0, 0);
    ContractPaperView::InsertSheet(seq, *paperImage1, 0.4f);
    ContractPaperView::InsertSheet(seq, *paperImage2, 0.6f);
    seq.AppendInterval(0.7f);
    View(T::ContractSignUIName).AppendGoals(seq, 1.0f);
    // These follow the goals one by one: the tip slides along x, then the reject and accept
    // buttons along y. For an offer that is not waiting, all three are inactive and add nothing.
    ContractPaperView::AppendRise(seq, goalRefreshTipText->Object(), 0);
    ContractPaperView::AppendRise(seq, rejectBtn->Object(), 1);
    ContractPaperView::AppendRise(seq, acceptBtn->Object(), 1);
}

void ContractSignUI::AddListeners() {
    reject_ = rejectBtn->onClick.Add([this] { OnClickReject(); });
    accept_ = acceptBtn->onClick.Add([this] { OnClickAccept(); });
    close_ = closeButton->onClick.Add([this] { OnClickClose(); });
}

void ContractSignUI::RemoveListeners() {
    rejectBtn->onClick.Remove(reject_);
    acceptBtn->onClick.Remove(accept_);
    closeButton->onClick.Remove(close_);
}

// Logs and clicks for every tap, even one that is then refused. After an accepted tap on any of
// the three buttons, the other two do nothing until OnPropertiesSet clears the flag.
bool ContractSignUI::TakeTap(std::string_view button) {
    CrashLogManager::Instance().LogButtonTrig(T::ContractSignUIName, button);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    if (acted_)
        return false;
    acted_ = true;
    return true;
}

// The manager says itself why it refuses (a tip); the list is told either way.
void ContractSignUI::OnClickAccept() {
    if (!TakeTap(T::AcceptButtonName))
        return;
    // `properties` needs no null check here: the button is active only when SetData found a
    // pending contract.
    GameLogic::ContractMgr().AcceptContract(properties->ContractData);
    UIController::Instance().HidePanel<ContractSignUI>();
    // Raised last, so the list reads the contracts after the manager has handled the answer.
    ActionManager::ContractUI::OnContractChange.Raise();
}

void ContractSignUI::OnClickReject() {
    if (!TakeTap(T::RejectButtonName))
        return;
    GameLogic::ContractMgr().RejectContract(properties->ContractData);
    UIController::Instance().HidePanel<ContractSignUI>();
    ActionManager::ContractUI::OnContractChange.Raise();
}

// Closing leaves the offer as it was, so no change event is raised. It uses up the guard too, so
// an answer cannot follow a close.
void ContractSignUI::OnClickClose() {
    if (!TakeTap(T::PaperCloseButtonName))
        return;
    UIController::Instance().HidePanel<ContractSignUI>();
}

}  // namespace Pellagon
