/*
 * Fills the recovery screen for the page named in its properties and carries out what its two
 * offers promise. A payment works its price out again at the click, while a video runs the grant
 * picked when it was started. Both paths change the role first, then its messages, then mark the
 * role dirty, and end in AfterGrant, which saves, hides the screen and refreshes the hub. Page,
 * status and balance are read afresh at each step rather than cached, so a role must be loaded
 * throughout.
 */
#include "ui/screens/career/recover/RecoverUI.h"

#include <fmt/format.h>

#include "career/GameLogic.h"
#include "career/IRoleManager.h"
#include "career/MessageFactory.h"
#include "career/MessageManager.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/LoadedRole.h"
#include "state/RecordUtil.h"
#include "state/ResourceUtil.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "ui/UIPorts.h"
#include "ui/screens/career/recover/RecoverScreenTexts.h"
#include "ui/screens/career/widgets/OwnPanel.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {
namespace {

namespace T = RecoverScreenTexts;

// Reads the status at each call, so the page shown and a later price can differ if the role
// changed in between.
RoleStatus Band() { return GameUtil::RoleStatusState(FastLink::RoleData()->status); }

// Called after the last change to the role and its messages, and before AfterGrant commits them.
void MarkRoleDirty() { Data::RoleDataExtensions::MarkDirty(*FastLink::RoleData()); }

}  // namespace

// The price label sits under costBtn and the three lights under statusPanel, so hiding the parent
// takes them out of view too.
void RecoverUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("panel/closeBtn", &RecoverUI::closeBtn)
        .Bind("panel/costBtn", &RecoverUI::costBtn)
        .Bind("panel/titleLabel", &RecoverUI::titleLabel)
        .Bind("panel/descLabel", &RecoverUI::descLabel)
        .Bind("panel/costBtn/diamondCostLabel", &RecoverUI::diamondCostLabel)
        .Bind("panel/adBtn", &RecoverUI::adBtn)
        .Bind("panel/ownPanel", &RecoverUI::ownPanel)
        .Bind("panel/energyPanel", &RecoverUI::energyPanel)
        .Bind("panel/statusPanel", &RecoverUI::statusPanel)
        .Bind("panel/statusPanel/goodStatusLight", &RecoverUI::goodStatusLight)
        .Bind("panel/statusPanel/normalStatusLight", &RecoverUI::normalStatusLight)
        .Bind("panel/statusPanel/badStatusLight", &RecoverUI::badStatusLight)
        .Bind("panel/injuryPanel", &RecoverUI::injuryPanel)
        .Bind("panel/fatiguePanel", &RecoverUI::fatiguePanel);
}

// The handlers capture a bare this; the handles are kept so that RemoveListeners can take off
// exactly these three.
void RecoverUI::AddListeners() {
    close_ = closeBtn->onClick.Add([this] { OnClickCloseBtn(); });
    cost_ = costBtn->onClick.Add([this] { OnClickCostBtn(); });
    ad_ = adBtn->onClick.Add([this] { OnClickAdBtn(); });
}

void RecoverUI::RemoveListeners() {
    closeBtn->onClick.Remove(close_);
    costBtn->onClick.Remove(cost_);
    adBtn->onClick.Remove(ad_);
}

// Without properties the page reads as None, so it is logged as page 0 and refused here. Callers
// must stop on false.
bool RecoverUI::KnownPage(const char* step) const {
    const RecoverUIType page = Page();
    if (page == RecoverUIType::Energy || page == RecoverUIType::Status || page == RecoverUIType::Injury ||
        page == RecoverUIType::Fatigue)
        return true;
    BaseDebug::LogError(fmt::format(T::UnknownPage, step, static_cast<int>(page)));
    return false;
}

// Every page is hidden before one is chosen, so a page left active by an earlier showing can't
// stay beside the new one.
void RecoverUI::OnPropertiesSet() {
    ownPanel->SetData({ItemData(ConfResourceEnum::DIAMOND, FastLink::GameData()->Diamond())});
    for (Platform::GameObject* page : {energyPanel, statusPanel, injuryPanel, fatiguePanel})
        page->SetActive(false);
    // Blank labels and no offers leave only the close button to use, instead of texts and prices
    // from an earlier page.
    if (!KnownPage("OnPropertiesSet")) {
        titleLabel->SetText({});
        descLabel->SetText({});
        costBtn->Object().SetActive(false);
        adBtn->Object().SetActive(false);
        return;
    }
    switch (Page()) {
    case RecoverUIType::Energy: {
        // Energy costs one diamond a point: with a maximum of 100 and 70 left, the description and
        // the price would both say 30.
        const int missing = LoadedRole::MaxEnergy - GameLogic::RoleMgr().GetEnergy();
        energyPanel->SetActive(true);
        titleLabel->SetText(UIUtil::Local(T::KeyEnergyTitle));
        descLabel->SetText(Utility::SafeFormat(UIUtil::Local(T::KeyEnergyDesc), missing));
        costBtn->Object().SetActive(true);
        SetCostValue(missing);
        adBtn->Object().SetActive(true);
        break;
    }
    case RecoverUIType::Status: FillStatusPage(); break;
    case RecoverUIType::Injury:
        injuryPanel->SetActive(true);
        titleLabel->SetText(UIUtil::Local(T::KeyInjuryTitle));
        descLabel->SetText(UIUtil::Local(T::KeyInjuryDesc));
        costBtn->Object().SetActive(false);
        adBtn->Object().SetActive(true);
        break;
    // Only Fatigue can get here, since KnownPage has already turned away None and any number
    // outside the enum.
    default:
        fatiguePanel->SetActive(true);
        titleLabel->SetText(UIUtil::Local(T::KeyFatigueTitle));
        descLabel->SetText(UIUtil::Local(T::KeyFatigueDesc));
        costBtn->Object().SetActive(false);
        SetCostValue(FatigueLabelPrice);
        adBtn->Object().SetActive(true);
        break;
    }
}

void RecoverUI::FillStatusPage() {
    statusPanel->SetActive(true);
    titleLabel->SetText(UIUtil::Local(T::KeyStatusTitle));
    // The lights are cleared first because each band below switches on just its own.
    for (Platform::GameObject* light : {goodStatusLight, normalStatusLight, badStatusLight})
        light->SetActive(false);
    const RoleStatus band = Band();
    switch (band) {
    case RoleStatus::BAD:
        badStatusLight->SetActive(true);
        descLabel->SetText(UIUtil::Local(T::KeyStatusBadDesc));
        costBtn->Object().SetActive(true);
        SetCostValue(BadStatusPrice);
        adBtn->Object().SetActive(true);
        return;
    case RoleStatus::NORMAL:
        normalStatusLight->SetActive(true);
        descLabel->SetText(UIUtil::Local(T::KeyStatusNormalDesc));
        costBtn->Object().SetActive(true);
        SetCostValue(NormalStatusPrice);
        // The video's grant reports the NORMAL band, which the role is already in, so only the
        // payment is offered.
        adBtn->Object().SetActive(false);
        return;
    case RoleStatus::GOOD:
        goodStatusLight->SetActive(true);
        descLabel->SetText(UIUtil::Local(T::KeyStatusGoodDesc));
        costBtn->Object().SetActive(false);
        adBtn->Object().SetActive(false);
        return;
    }
    // Reached only by a band outside the three cases. By now the title is set and the lights are
    // off, but the description and both buttons keep their earlier state.
    BaseDebug::LogError(fmt::format(T::UnknownBand, static_cast<int>(band), FastLink::RoleData()->status));
}

// A balance equal to the price counts as enough: 50 diamonds against a price of 50 gives the
// affordable colour.
void RecoverUI::SetCostValue(int needDiamond) {
    diamondCostLabel->SetText(std::to_string(needDiamond));
    diamondCostLabel->SetColor(FastLink::GameData()->Diamond() >= needDiamond ? Affordable : Unaffordable);
}

// Works from the role rather than from the label, so the diamonds charged follow its state at the
// click. Injury, Fatigue and None give no price, whatever the label says.
std::optional<int> RecoverUI::PriceNow() const {
    if (Page() == RecoverUIType::Energy)
        return LoadedRole::MaxEnergy - GameLogic::RoleMgr().GetEnergy();
    if (Page() != RecoverUIType::Status)
        return std::nullopt;
    switch (Band()) {
    case RoleStatus::BAD: return BadStatusPrice;
    case RoleStatus::NORMAL: return NormalStatusPrice;
    default: return 0;
    }
}

void RecoverUI::Tap(std::string_view button) {
    CrashLogManager::Instance().LogButtonTrig(T::RecoverUIName, button);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
}

void RecoverUI::OnClickCloseBtn() {
    Tap(T::CloseBtnName);
    // The screen is hidden before the chain is stepped, so the next pop-up doesn't open beneath
    // this one.
    UIController::Instance().HidePanel<RecoverUI>();
    CheckNextPop();
}

// The diamonds, the recovered role and its messages reach the disk as one set.
void RecoverUI::OnClickCostBtn() {
    Tap(T::CostBtnName);
    const std::optional<int> price = PriceNow();
    // KnownPage is called just for its error: None is logged, while Injury and Fatigue, whose cost
    // button is hidden, end silently.
    if (!price) {
        KnownPage("OnClickCostBtn");
        return;
    }
    if (*price < 0) {
        UIUtil::ShowTip(UIUtil::Local(T::KeyNothingToBuy));
        return;
    }
    // Checked before anything changes, so a shortage leaves the diamonds, the role and the
    // messages as they were.
    if (!ResourceUtil::CheckEnough(ConfResourceEnum::DIAMOND, *price)) {
        UIUtil::ShowTip(UIUtil::Local(T::KeyDiamondShort));
        return;
    }
    // A price exists only for Energy and Status, so this one flag is enough to pick the reason,
    // the recovery and the message below.
    const bool energy = Page() == RecoverUIType::Energy;
    ResourceUtil::ReduceRes(ConfResourceEnum::DIAMOND, *price,
                            energy ? ItemChangeReason::BuyHp : ItemChangeReason::BuyStatus, true);
    if (energy)
        GameLogic::RoleMgr().RecoverFullEnergy();
    else
        GameLogic::RoleMgr().RecoverStatus(RoleStatus::GOOD);
    const ConfMainMsgTypeEnum kind = energy ? ConfMainMsgTypeEnum::MSG_ENERGY : ConfMainMsgTypeEnum::MSG_STATUS;
    // A waiting message is settled by the payment itself. Only when none was waiting is a new one
    // created, so the recovery still leaves a message. The recovery has already run, so GetEnergy
    // gives the refilled value.
    if (SettleMessages(kind, true) == 0) {
        if (energy)
            MessageFactory::CreateEnergyMessage(GameLogic::RoleMgr().GetEnergy(), MessageState::AutoComplete);
        else
            MessageFactory::CreateStatusMessage(RoleStatus::GOOD);
    }
    MarkRoleDirty();
    AfterGrant();
}

void RecoverUI::OnClickAdBtn() {
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    CrashLogManager::Instance().LogButtonTrig(T::RecoverUIName, T::AdBtnName);
    if (!KnownPage("OnClickAdBtn"))
        return;
    // These starting values are the Fatigue page's, which is why the switch needs no case of its
    // own for it.
    VideoAdPlacement placement = VideoAdPlacement::RECOVER_FATIGUE;
    std::function<void()> grant = [this] { AdRecoverFatigue(); };
    switch (Page()) {
    case RecoverUIType::Energy: placement = VideoAdPlacement::RECOVER_ENERGY, grant = [this] { AdRecoverEnergy(); }; break;
    case RecoverUIType::Status: placement = VideoAdPlacement::RECOVER_STATUS, grant = [this] { AdRecoverStatus(); }; break;
    case RecoverUIType::Injury: placement = VideoAdPlacement::RECOVER_INJURY, grant = [this] { AdRecoverInjury(); }; break;
    default: break;
    }
    // The video can finish after the screen is destroyed, and the grant holds a bare this. The
    // weak pointer is tested first, and the grant is skipped once the screen is gone.
    std::weak_ptr<Component> self = weak_from_this();
    UIPorts::RewardAds.Get()->ShowRewardAd(placement, [self, grant = std::move(grant)] {
        if (!self.expired())
            grant();
    });
}

// Each grant saves the career file once its messages have changed, so none waits for a later save.
void RecoverUI::AdRecoverEnergy() {
    GameLogic::RoleMgr().AdRecoverEnergy();
    // Older messages are settled before the new one is created, so the new one keeps the state it
    // was created with. It reads the energy after the recovery.
    SettleMessages(ConfMainMsgTypeEnum::MSG_ENERGY, false);
    MessageFactory::CreateEnergyMessage(GameLogic::RoleMgr().GetEnergy(), MessageState::Handled);
    MarkRoleDirty();
    AfterGrant();
}

void RecoverUI::AdRecoverStatus() {
    GameLogic::RoleMgr().AdRecoverStatus();
    SettleMessages(ConfMainMsgTypeEnum::MSG_STATUS, true);
    MessageFactory::CreateStatusMessage(RoleStatus::NORMAL);
    MarkRoleDirty();
    AfterGrant();
}

void RecoverUI::AdRecoverInjury() {
    GameLogic::RoleMgr().AdRecoverInjury();
    SettleMessages(ConfMainMsgTypeEnum::MSG_INJURY, false);
    MessageFactory::CreateInjuryMessage(0);
    MarkRoleDirty();
    AfterGrant();
}

// Settles the fatigue messages that exist and creates none.
void RecoverUI::AdRecoverFatigue() {
    GameLogic::RoleMgr().AdRecoverFatigue();
    SettleMessages(ConfMainMsgTypeEnum::MSG_FATIGUE, false);
    MarkRoleDirty();
    AfterGrant();
}

// The hub events come last, after the save and the hide, so their listeners see the finished
// state.
void RecoverUI::AfterGrant() {
    RecordUtil::CommitNow();  // on disk, as one set, before the screen closes on the grant
    UIController::Instance().HidePanel<RecoverUI>();
    ActionManager::Main::RefreshMainUI.Raise();
    ActionManager::Main::RefreshMainMessage.Raise();
}

// With two messages waiting and one already handled, waitingOnly gives 2; without it all three are
// set and counted, giving 3.
int RecoverUI::SettleMessages(ConfMainMsgTypeEnum type, bool waitingOnly) {
    int settled = 0;
    for (const auto& message : MessageManager::Instance().GetMsgListByType(type))
        if (!waitingOnly || message->MsgState == MessageState::WaitingProcess) {
            message->SetState(MessageState::Handled);
            ++settled;
        }
    return settled;
}

}  // namespace Pellagon
