/*
 * Takes one random event from display to settlement. OnRecord fills the texts, loads choices_ and
 * shows the panel with two or three buttons; ChoiceIndex later maps a tapped button back to its
 * place in that list. OnChoose rewrites the message, grants the rewards and settles it before the
 * chain moves on. An event without a row or choices is settled with its text as it stands, and a
 * showing without a message just leaves.
 */
#include "ui/screens/career/event/RandomChooseUI.h"

#include "career/GameLogic.h"
#include "career/RandEvtMessage.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "foundation/config/extensions/ConfRandomEventExtensions.h"
#include "foundation/config/records/ConfRandomEvent.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/CrashLogManager.h"
#include "state/FastLink.h"
#include "state/ItemChangeReason.h"
#include "state/RecordUtil.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniData.h"
#include "state/RewardUtil.h"
#include "ui/screens/career/event/EventScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/icons/IconUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace Pellagon {

namespace {

// The larger panel has three buttons, so this is also the size that selects it.
constexpr std::size_t MostChoices = 3;

// The rewards of the role's duty; none for a role that neither pitches nor bats.
std::optional<std::vector<ItemData>> DutyRewards(const ConfRandomEventChoose& choice) {
    const auto summary = FastLink::RoleMiniData();
    const int duty = summary ? summary->duty : 0;
    if (duty == EnumValue(PlayerDuty::PITCHER))
        return RewardUtil::StrToRewards(choice.PitcherReward);
    if (duty == EnumValue(PlayerDuty::BATTER))
        return RewardUtil::StrToRewards(choice.BatterReward);
    // No value is not the same as an empty list: OnChoose then neither adds items nor touches the
    // message's rewards.
    return std::nullopt;
}

}  // namespace

void RandomChooseUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("Panel/titleTxt", &RandomChooseUI::titleTxt)
        .Bind("Panel/iconImg", &RandomChooseUI::iconImg)
        .Bind("Panel/contentTxt", &RandomChooseUI::contentTxt)
        .Bind("Panel/choose2Panel", &RandomChooseUI::choose2Panel)
        .Bind("Panel/choose2Panel/choose2A", &RandomChooseUI::choose2A)
        .Bind("Panel/choose2Panel/choose2B", &RandomChooseUI::choose2B)
        .Bind("Panel/choose3Panel", &RandomChooseUI::choose3Panel)
        .Bind("Panel/choose3Panel/choose3A", &RandomChooseUI::choose3A)
        .Bind("Panel/choose3Panel/choose3B", &RandomChooseUI::choose3B)
        .Bind("Panel/choose3Panel/choose3C", &RandomChooseUI::choose3C);
}

void RandomChooseUI::SetChooseBtnText(Platform::UI::Button& button, const std::string& text) {
    if (auto* label = button.Object().GetComponentInChildren<Platform::UI::Text>(true))
        label->SetText(text);
}

void RandomChooseUI::OnRecord(const RandomChooseUIProperties& shown) {
    // Emptied before any early return, so ChoiceIndex gives -1 for every button and no choice of
    // an earlier event can be taken.
    choices_.clear();
    if (!shown.msg) {
        LeaveAtOnce();
        return;
    }
    ConfRow<ConfRandomEvent> event = shown.msg->RandomCfgEvt();
    if (!event) {  // logged by the message, naming the table and the id
        SettleWithoutChoice();
        return;
    }
    titleTxt->SetText(event->Name());
    contentTxt->SetText(event->Desc());
    iconImg->SetSprite(IconUtil::GetRandomEvtIcon(event->Icon).name);
    choices_ = ConfRandomEventExtensions::ChooseList(*event);
    if (choices_.empty()) {
        BaseDebug::LogError(fmt::format(EventScreenTexts::NoChoices, event->Id));
        SettleWithoutChoice();
        return;
    }
    // Any other count is logged but still offered as far as it goes: four choices are cut to
    // three, and a single one stays single.
    if (choices_.size() != 2 && choices_.size() != MostChoices) {
        BaseDebug::LogError(fmt::format(EventScreenTexts::ChoiceCountUnusual, event->Id, choices_.size(),
                                        std::min(choices_.size(), MostChoices)));
        choices_.resize(std::min(choices_.size(), MostChoices));
    }
    ShowChoices();
}

void RandomChooseUI::ShowChoices() {
    // Only a full three opens the larger panel. A single choice uses the panel for two, where the
    // second button gets index -1 and is hidden.
    const bool three = choices_.size() == MostChoices;
    choose2Panel->SetActive(!three);
    choose3Panel->SetActive(three);
    for (Platform::UI::Button* button : three ? std::vector{choose3A, choose3B, choose3C} : std::vector{choose2A, choose2B}) {
        const int index = ChoiceIndex(*button);
        button->Object().SetActive(index >= 0);
        if (index >= 0)
            SetChooseBtnText(*button, choices_[std::size_t(index)]->ChooseText());
    }
}

// Both panels share one numbering, A to C as 0 to 2, so the same choice list serves either of
// them.
int RandomChooseUI::ChoiceIndex(const Platform::UI::Button& button) const {
    int index = -1;
    if (&button == choose2A || &button == choose3A)
        index = 0;
    else if (&button == choose2B || &button == choose3B)
        index = 1;
    else if (&button == choose3C)
        index = 2;
    // The bound check turns a button beyond the list into -1: with two choices, choose3C maps to 2
    // and 2 < 2 fails.
    return index < int(choices_.size()) ? index : -1;
}

void RandomChooseUI::AddListeners() {
    const auto buttons = Buttons();
    // Handle i belongs to button i. RemoveListeners walks the same Buttons() order, so a change of
    // that order must reach both loops.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        clicks_[i] = buttons[i]->onClick.Add([this, button = buttons[i]] { OnClickChooseBtn(*button); });
}

void RandomChooseUI::RemoveListeners() {
    const auto buttons = Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->onClick.Remove(clicks_[i]);
}

void RandomChooseUI::OnClickChooseBtn(Platform::UI::Button& button) {
    const int index = ChoiceIndex(button);
    // TakeTap stands last, so a tap on a button without a choice, or without a message to settle,
    // never reaches it.
    if (index < 0 || record == nullptr || !record->msg || !TakeTap())
        return;
    CrashLogManager::Instance().LogButtonTrig(EventScreenTexts::ScreenName, button.Object().Name());
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    OnChoose(*choices_[std::size_t(index)]);
}

void RandomChooseUI::OnChoose(const ConfRandomEventChoose& choice) {
    UIController::Instance().HidePanel(ScreenId());
    RandEvtMessage& message = *record->msg;
    // The outcome text and the rewards go into the message before Settle, because Settle files the
    // message with the role and commits the record.
    message.ChangeMessage(choice.FinishMessage());
    if (const std::optional<std::vector<ItemData>> rewards = DutyRewards(choice)) {
        GameLogic::ItemMgr().AddItem(*rewards, ItemChangeReason::RandomEventChoose, true);
        message.SetRewards(*rewards);
    }
    Settle();
    CheckNextPop();
}

void RandomChooseUI::SettleWithoutChoice() {
    // Settling comes before leaving, as it still works on the message of the present record.
    Settle();
    LeaveAtOnce();
}

void RandomChooseUI::Settle() {
    // Needs a record with a message. OnRecord and OnClickChooseBtn both check for the message
    // before any path leads here.
    const std::shared_ptr<RandEvtMessage>& message = record->msg;
    message->SetState(MessageState::Handled);
    // Without a role there is nothing to file or save; the message is still marked handled and the
    // refresh still goes out.
    if (const auto role = FastLink::RoleData()) {
        role->AddMessage(message);
        Data::RoleDataExtensions::MarkDirty(*role);
        RecordUtil::CommitNow();  // the settled event is on disk before the hub hears of it
    }
    ActionManager::Main::RefreshMainMessage.Raise();
}

}  // namespace Pellagon
