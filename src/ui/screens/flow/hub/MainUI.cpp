/*
 * Runs the hub: it draws the current role's state, opens other screens and starts rounds.
 * OnPropertiesSet leads to Refresh when the screen is shown, and the refresh event leads to the
 * same method later. The side buttons come from one table that serves their clicks, their gates
 * and ButtonTargets. The next button has its own path: OnClickNextBtn checks energy, covers the
 * input, runs the round as a routine and passes the result to OnRoundEnd. Meanwhile isNexting and
 * the button's interactable flag keep a second round from starting.
 */
#include "ui/screens/flow/hub/MainUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "career/DtoManager.h"
#include "career/GameLogic.h"
#include "career/HubRules.h"
#include "career/IRoleManager.h"
#include "career/IRoundManager.h"
#include "career/RoundPress.h"
#include "career/popups/RoundController.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/GameConst.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/records/ConfHexagon.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/core/DevData.h"
#include "foundation/rules/MatchUtil.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Canvas.h"
#include "sim/PositionExtensions.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "career/IAbilityManager.h"
#include "state/LoadedRole.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/rules/GameUtil.h"
#include "state/rules/NationalUtil.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/flow/FlowTexts.h"
#include "ui/screens/events/season/CalendarUI.h"
#include "ui/screens/career/mail/EmailUIProperties.h"
#include "ui/screens/flow/hub/HubTargets.h"
#include "ui/screens/flow/hub/RoundInputBlocker.h"
#include "ui/screens/flow/hub/ScreenGate.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/frame/UIFrame.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon {
namespace {

using Platform::UI::RectOf;

// The main screen that answers where the club logo is: the one made last, until it goes.
MainUI* clubRectScreen = nullptr;

// A club without a config row is logged and gets the generic localized name, so callers can put
// the result on screen without a test.
std::string FullNameOf(ConfTeamEnum team) {
    if (ConfRow<ConfTeam> row = ConfigManger::Instance().GetConfTeamByCode(team))
        return row->FullName;
    BaseDebug::LogError(fmt::format(FlowTexts::TeamRowMissing, EnumValue(team)));
    return UIUtil::Local(FlowTexts::KeyUnknownClub);
}

// Both records must be present. The drawing helpers and button actions dereference them without
// testing, relying on this check having been made by Refresh or Press.
bool HasRole() { return FastLink::RoleData() != nullptr && FastLink::RoleMiniData() != nullptr; }

std::function<void(MainUI&)> OpenRecover(RecoverUIType page) {
    return [page](MainUI&) {
        ScreenGate::Open(std::string(FlowTexts::RecoverUIId), std::make_shared<RecoverUIProperties>(page));
    };
}

// The lambda keeps a view, not a copy, and lives in the static button table, so the text behind
// screen must last as long as the program. The same holds for OpenPlain.
std::function<std::string(const MainUI&)> Always(std::string_view screen) {
    return [screen](const MainUI&) { return std::string(screen); };
}

std::function<void(MainUI&)> OpenPlain(std::string_view screen) {
    return [screen](MainUI&) { ScreenGate::Open(std::string(screen)); };
}

// Tests for a role itself, because button targets are also worked out through ButtonTargets, which
// makes no such check.
bool CheerRunning() {
    const auto role = FastLink::RoleData();
    return role != nullptr && role->cheerleaderData.LeftRounds > 0;
}

// A new club's logo or a new league's icon: a quick shrink and back.
void AppendPulse(Platform::Sequence& sequence, Platform::UI::RectTransform& rect) {
    // Appended steps run one after the other: 0.1 to reach PulseScale and 0.3 to return to 1, so
    // 0.4 in total before anything appended later starts.
    sequence.Append(Platform::TweenShortcuts::Scale(rect, MainUI::PulseScale, 0.1f));
    sequence.Append(Platform::TweenShortcuts::Scale(rect, 1.0f, 0.3f));
}

}  // namespace

void MainUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    // Two paths are bound twice, nextPanel/nextBtn and role/stateBtn, because the same object
    // supplies both the button and the image whose sprite changes. The paths must match the object
    // tree, including spellings such as positonText.
    fields.Bind("nextPanel/nextBtn", &MainUI::nextBtn)
        .Bind("nextPanel/nextBtn", &MainUI::nextBtnImage)
        .Bind("courtNationalBg", &MainUI::courtNationalBg)
        .Bind("topBar/currentLeagueImage", &MainUI::currentLeagueImage)
        .Bind("role/autoSaveIcon", &MainUI::autoSaveIcon)
        .Bind("role/unSaveIcon", &MainUI::unSaveIcon)
        .Bind("topBar/sponsorBtn", &MainUI::sponsorBtn)
        .Bind("topBar/luckyBtn", &MainUI::luckyBtn)
        .Bind("topBar/achvBtn", &MainUI::achvBtn)
        .Bind("topBar/shopBtn", &MainUI::shopBtn)
        .Bind("topBar/day7Btn", &MainUI::day7Btn)
        .Bind("topBar/mailBtn", &MainUI::mailBtn)
        .Bind("role/portraitImage", &MainUI::portraitImage)
        .Bind("role/portraitImage/numberText", &MainUI::numberText)
        .Bind("role/roleNameText", &MainUI::roleNameText)
        .Bind("role/ageText", &MainUI::ageText)
        .Bind("role/positonText", &MainUI::positonText)
        .Bind("role/handText", &MainUI::handText)
        .Bind("role/teamLogo", &MainUI::teamLogo)
        .Bind("role/teamNameText", &MainUI::teamNameText)
        .Bind("role/stateBtn", &MainUI::stateBtn)
        .Bind("role/stateBtn", &MainUI::stateImage)
        .Bind("role/healthText", &MainUI::healthText)
        .Bind("role/injuredBtn", &MainUI::injuredBtn)
        .Bind("role/injuredBtn/injuryTreatBtn/injuredTimeText", &MainUI::injuredTimeText)
        .Bind("role/injuredBtn/injuryTreatBtn", &MainUI::injuryTreatBtn)
        .Bind("role/energy/bar/energyProgress", &MainUI::energyProgress)
        .Bind("role/energy/energyPercentText", &MainUI::energyPercentText)
        .Bind("role/energy/powerAddButton", &MainUI::powerAddButton)
        .Bind("role/switchRoleBtn", &MainUI::switchRoleBtn)
        .Bind("role/viewAbilityBtn", &MainUI::viewAbilityBtn)
        .Bind("role/propertyGraph", &MainUI::propertyGraph)
        .Bind("fatiguePanel", &MainUI::fatiguePanel)
        .Bind("fatiguePanel/bar/fatigueProgress", &MainUI::fatigueProgress)
        .Bind("fatiguePanel/fatigueText", &MainUI::fatigueText)
        .Bind("fatiguePanel/fatigueBtn", &MainUI::fatigueBtn)
        .Bind("armors/armor1", &MainUI::armor1)
        .Bind("armors/armor2", &MainUI::armor2)
        .Bind("armors/armor3", &MainUI::armor3)
        .Bind("armors/pitcherArmor", &MainUI::pitcherArmor)
        .Bind("armors/batterArmor", &MainUI::batterArmor)
        .Bind("armors/pitchBallItem", &MainUI::pitchBallItem)
        .Bind("armors/batEquips", &MainUI::batEquips)
        .Bind("game/teamPanel", &MainUI::teamPanel)
        .Bind("game/noMatchBg", &MainUI::noMatchBg)
        .Bind("game/teamPanel/vsAwayTeamLogo", &MainUI::vsAwayTeamLogo)
        .Bind("game/teamPanel/vsHomeTeamLogo", &MainUI::vsHomeTeamLogo)
        .Bind("game/teamPanel/vsAwayTeamName", &MainUI::vsAwayTeamName)
        .Bind("game/teamPanel/vsHomeTeamName", &MainUI::vsHomeTeamName)
        .Bind("game/currnetMatchLogo", &MainUI::currnetMatchLogo)
        .Bind("msgListView", &MainUI::msgListView)
        .Bind("debugPanel", &MainUI::debugPanel)
        .Bind("debugPanel/debugBtn", &MainUI::debugBtn)
        .Bind(".", &MainUI::anim);
}

// The buttons and the screen each opens: a button is enabled exactly while that screen can open.
const std::vector<MainUI::HubButton>& MainUI::Buttons() {
    // Built once and never changed afterwards. AddListeners keeps references to its entries and
    // RemoveListeners matches click handles to entries by index, so both the addresses and the
    // order must stay fixed while the screen lives.
    static const std::vector<HubButton> buttons = {
        {&MainUI::powerAddButton, "powerAddButton", Always(FlowTexts::RecoverUIId), OpenRecover(RecoverUIType::Energy)},
        {&MainUI::stateBtn, "stateBtn", Always(FlowTexts::RecoverUIId), OpenRecover(RecoverUIType::Status)},
        {&MainUI::injuryTreatBtn, "injuryTreatBtn", Always(FlowTexts::RecoverUIId), OpenRecover(RecoverUIType::Injury)},
        {&MainUI::fatigueBtn, "fatigueBtn", Always(FlowTexts::RecoverUIId),
         [](MainUI&) {
             // The gate depends on the recovery screen alone, so the button can be enabled while
             // fatigue is still below the threshold; a press then gives a tip instead of opening
             // the page. Fatigue exactly at the threshold opens it.
             if (FastLink::RoleData()->Fatigue >= FatigueTreatFrom)
                 ScreenGate::Open(std::string(FlowTexts::RecoverUIId),
                                  std::make_shared<RecoverUIProperties>(RecoverUIType::Fatigue));
             else
                 UIUtil::ShowTip(UIUtil::Local(FlowTexts::KeyFatigueTooLow));
         }},
        {&MainUI::viewAbilityBtn, "viewAbilityBtn", Always(FlowTexts::MyAbilityUIId), OpenPlain(FlowTexts::MyAbilityUIId)},
        {&MainUI::switchRoleBtn, "switchRoleBtn", Always(ScreenTexts::SelectRoleUIId),
         [](MainUI&) {
             // The hub and the navigation bar are hidden before role selection is requested, so
             // neither stays up behind it.
             UIController& ui = UIController::Instance();
             ui.HidePanel<MainUI>();
             ui.HidePanel(std::string(ScreenTexts::NavigationUIId));
             ScreenGate::Open(std::string(ScreenTexts::SelectRoleUIId));
         }},
        {&MainUI::sponsorBtn, "sponsorBtn", Always(FlowTexts::SponsorUIId), OpenPlain(FlowTexts::SponsorUIId)},
        {&MainUI::luckyBtn, "luckyBtn",
         [](const MainUI&) {
             // The target is worked out anew on each call, since it changes while the cheer rounds
             // run: with LeftRounds at 2 it is the working screen, at 0 the shop. The action below
             // asks again at the moment of the press and so doesn't depend on the last refresh.
             return std::string(CheerRunning() ? FlowTexts::LuckyBallWorkingUIId : FlowTexts::LuckyBallUIId);
         },
         [](MainUI&) {
             if (CheerRunning())
                 ScreenGate::Open(std::string(FlowTexts::LuckyBallWorkingUIId));
             else
                 ScreenGate::Open(std::string(FlowTexts::LuckyBallUIId), std::make_shared<LckyBallUIProperties>(false, nullptr));
         }},
        {&MainUI::achvBtn, "achvBtn", Always(FlowTexts::AchvUIId), OpenPlain(FlowTexts::AchvUIId)},
        {&MainUI::shopBtn, "shopBtn", Always(FlowTexts::ShopUIId), OpenPlain(FlowTexts::ShopUIId)},
        {&MainUI::day7Btn, "day7Btn", Always(FlowTexts::Day7PrivilegeUIId), OpenPlain(FlowTexts::Day7PrivilegeUIId)},
        {&MainUI::mailBtn, "mailBtn", Always(FlowTexts::EmailUIId),
         [](MainUI&) {
             // A second log entry for this button, following the one Press has already written
             // under the button's own name.
             CrashLogManager::Instance().LogButtonTrig(FlowTexts::MainUIId, FlowTexts::MailSecondCrumb);
             ScreenGate::Open(std::string(FlowTexts::EmailUIId), std::make_shared<EmailUIProperties>(true));
         }},
        {&MainUI::debugBtn, "debugBtn", Always(FlowTexts::DevUIId), OpenPlain(FlowTexts::DevUIId)},
    };
    return buttons;
}

// Pairs each button's name with the screen it would open at this moment, so the lucky button's
// entry can differ between two calls.
std::vector<std::pair<std::string, std::string>> MainUI::ButtonTargets() const {
    std::vector<std::pair<std::string, std::string>> targets;
    for (const HubButton& button : Buttons())
        targets.emplace_back(button.name, button.target(*this));
    return targets;
}

// The refresh events and the promotion screens' animations reach this screen while it is hidden
// too, once per screen, until it goes.
void MainUI::Awake() {
    // The handlers capture this, so each handle is kept for OnDestroy to remove. They are tied to
    // the object's life and not to its visibility, unlike the click listeners.
    APanelController::Awake();
    refresh_ = ActionManager::Main::RefreshMainUI.Add([this] { Refresh(); });
    messages_ = ActionManager::Main::RefreshMainMessage.Add([this] { SetMessageListView(); });
    newClub_ = ActionManager::Main::PlayNewClubAnim.Add([this] { PlayNewClubAnim(); });
    newLeague_ = ActionManager::Main::PlayNewLeagueAnim.Add([this] { PlayNewLeagueAnim(); });
    email_ = ActionManager::Common::RefreshEmail.Add([this](bool isShow) { CheckEmailShow(isShow); });
    // A later hub takes over from an earlier one here.
    clubRectScreen = this;
}

void MainUI::OnDestroy() {
    // Without these removals the next raise would call into a destroyed screen.
    ActionManager::Main::RefreshMainUI.Remove(refresh_);
    ActionManager::Main::RefreshMainMessage.Remove(messages_);
    ActionManager::Main::PlayNewClubAnim.Remove(newClub_);
    ActionManager::Main::PlayNewLeagueAnim.Remove(newLeague_);
    ActionManager::Common::RefreshEmail.Remove(email_);
    // The sequences animate this screen's widgets, so they are stopped before the base class tears
    // down.
    newClubSeq.Kill();
    newLeagueSeq.Kill();
    // Cleared only if this screen is still the registered one. If hub A is made, then hub B, and A
    // goes afterwards, the pointer must go on naming B.
    if (clubRectScreen == this)
        clubRectScreen = nullptr;
    APanelController::OnDestroy();
}

// Empty both when no hub exists and when the hub's logo sits under no canvas, so callers need just
// one test.
std::optional<ScreenRect> MainUI::ShownClubRect() {
    return clubRectScreen != nullptr ? clubRectScreen->GetMainClubRectTransform() : std::nullopt;
}

void MainUI::OnPropertiesSet() {
    // Without a role there is nothing to draw, but the save icons and debug panel don't depend on
    // one and are still brought up to date before leaving.
    if (!HasRole()) {
        RefreshDebugs();
        BaseDebug::LogError(FlowTexts::MainNoRole);
        nextBtn->interactable = false;
        noRoleLock_ = true;
        return;
    }
    // noRoleLock_ records that the missing role disabled the button. Only that lock is undone
    // here: if the hub is shown again while a round is running, the button stays disabled until
    // the round's own path releases it.
    if (noRoleLock_) {
        noRoleLock_ = false;
        nextBtn->interactable = true;
    }
    const auto summary = FastLink::RoleMiniData();
    // The graph's axis names depend on the role's duty, so they are loaded anew each time the
    // screen is shown and not on each Refresh.
    const ConfRows<ConfHexagon> axes = ConfigManger::Instance().GetAllConfHexagon(static_cast<PlayerDuty>(summary->duty));
    std::vector<std::string> names;
    for (const ConfRow<ConfHexagon>& axis : axes)
        names.push_back(UIUtil::Local(axis->Name));
    // With no rows for this duty, one blank per label is used, so the graph doesn't keep the axis
    // names of a role shown earlier.
    if (names.empty()) {
        BaseDebug::LogError(fmt::format(FlowTexts::HexagonRowsMissing, summary->duty));
        names.assign(propertyGraph->PropertyNameTexts.size(), std::string());
    }
    propertyGraph->SetPropertyNames(names);
    // A pulse cut short can leave an icon scaled and the club name half typed. The clears restore
    // the scale, and Refresh then writes the full name and the current icons.
    ClearNewClubAnim();
    ClearNewLeagueAnim();
    RefreshDebugs();
    Refresh();
    CrashLogManager::Instance().LogUserInfo();
}

void MainUI::AddListeners() {
    next_ = nextBtn->onClick.Add([this] { OnClickNextBtn(); });
    // Capturing the loop variable by reference is sound here because it refers to an entry of the
    // static table, not to a local copy. The handles are stored in table order.
    for (const HubButton& button : Buttons())
        clicks_.push_back((this->*button.button)->onClick.Add([this, &button] { Press(button); }));
}

void MainUI::RemoveListeners() {
    nextBtn->onClick.Remove(next_);
    // Handle i belongs to table entry i. Clearing the list afterwards lets the next AddListeners
    // start again at index 0; leftover handles would shift the pairing.
    for (std::size_t i = 0; i < clicks_.size(); ++i)
        (this->*Buttons()[i].button)->onClick.Remove(clicks_[i]);
    clicks_.clear();
}

void MainUI::AfterActive() {
    if (anim != nullptr)
        anim->PlayGlobalMessageAnim();
}

// The press is logged and the click sounds even without a role, but the action runs only with one,
// which is why the table's actions can read role data directly.
void MainUI::Press(const HubButton& button) {
    CrashLogManager::Instance().LogButtonTrig(FlowTexts::MainUIId, button.name);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    if (HasRole())
        button.act(*this);
}

// The opening state of screens can change as the role progresses, so targets are worked out afresh
// here. The equipment items run their own gate check, including those SetArmors has hidden.
void MainUI::RefreshGates() {
    for (const HubButton& button : Buttons())
        ScreenGate::Refresh(*(this->*button.button), button.target(*this));
    for (MainEquipItem* armor : {armor1, armor2, armor3, pitcherArmor, batterArmor})
        armor->RefreshGate();
}

// Without a role the screen is left as it was. The helpers called here, apart from
// SetMessageListView, read the role's records without testing, so they must stay behind this
// check. The gates come last, after the widgets have been filled.
void MainUI::Refresh() {
    if (!HasRole())
        return;
    const auto summary = FastLink::RoleMiniData();
    currentLeagueImage->SetSprite(IconUtil::GetMainLeagueIcon(EnumToString(summary->leagueLevel)).name);
    nextBtnImage->SetSprite(IconUtil::GetMainNextBtn(summary->matchId).name);
    courtNationalBg->SetActive(NationalUtil::IsNationalMatch(summary->matchId));
    SetNextVsTeams();
    SetPlayerInfo();
    SetMessageListView();
    SetArmors();
    TryShowFatigue();
    RefreshGates();
}

void MainUI::SetNextVsTeams() {
    const auto summary = FastLink::RoleMiniData();
    const auto role = FastLink::RoleData();
    // Passed to GetNextTeamVs and read afterwards to choose the play-off logo, both with and
    // without a next match.
    int eliminatedRound = 0;
    const std::optional<NextTeamVs> next = role->matchData().GetNextTeamVs(
        summary->matchId, summary->Division(), summary->clubId, FastLink::Today(), eliminatedRound);
    teamPanel->SetActive(next.has_value());
    noMatchBg->SetActive(!next.has_value());
    vsAwayTeamLogo->Object().SetActive(next.has_value());
    vsHomeTeamLogo->Object().SetActive(next.has_value());
    // With no match ahead, the names are emptied and the logo stays only during a league's
    // play-offs, where it can still tell how the role's club stands. In any other stage the logo
    // is hidden.
    if (!next) {
        vsAwayTeamName->SetText({});
        vsHomeTeamName->SetText({});
        const bool leaguePlayoff = role->CurrentMatchStage() == static_cast<int>(MatchStage::PLAYOFF) &&
                                   MatchUtil::IsLeagueMatch(summary->matchId);
        currnetMatchLogo->Object().SetActive(leaguePlayoff);
        if (leaguePlayoff)
            SetPlayoffMatchLogo(summary->matchId, eliminatedRound);
        return;
    }
    vsAwayTeamLogo->SetSprite(IconUtil::GetTeamLogo(next->AwayTeam).name);
    vsHomeTeamLogo->SetSprite(IconUtil::GetTeamLogo(next->HomeTeam).name);
    vsAwayTeamName->SetText(FullNameOf(next->AwayTeam));
    vsHomeTeamName->SetText(FullNameOf(next->HomeTeam));
    currnetMatchLogo->Object().SetActive(true);
    // The ordinary league logo is set first and is replaced just below if the match is a play-off
    // one.
    currnetMatchLogo->SetSprite(IconUtil::GetLeagueNextLogo(EnumValue(summary->matchId)).name);
    if (next->Stage == MatchStage::PLAYOFF)
        SetPlayoffMatchLogo(summary->matchId, eliminatedRound);
}

// The sign of eliminatedRound selects the logo: 0 gives the out-of-play-offs one, 2 the one for
// elimination in round 2, and a negative value such as -1 the plain play-off one.
void MainUI::SetPlayoffMatchLogo(ConfMatchEnum matchId, int eliminatedRound) {
    const int id = EnumValue(matchId);
    if (eliminatedRound == 0)
        currnetMatchLogo->SetSprite(IconUtil::GetNextLogoOutOfPlayoffs(id).name);
    else if (eliminatedRound > 0)
        currnetMatchLogo->SetSprite(IconUtil::GetNextPlayoffElimination(id, eliminatedRound).name);
    else
        currnetMatchLogo->SetSprite(IconUtil::GetNextLogoPlayoffs(id).name);
}

void MainUI::SetPlayerInfo() {
    const auto summary = FastLink::RoleMiniData();
    const auto role = FastLink::RoleData();
    propertyGraph->PlayAni(DtoManager::Instance().mainUIDto.PropertyGraphValue(), true);
    teamLogo->SetSprite(IconUtil::GetTeamLogo(summary->TeamCode()).name);
    teamNameText->SetText(FullNameOf(summary->TeamCode()));
    // The name is optional; a role without one shows an empty text. The position below is likewise
    // left blank when it has no short name.
    roleNameText->SetText(summary->name.value_or(std::string()));
    ageText->SetText(fmt::format(fmt::runtime(UIUtil::Local(ScreenTexts::KeyRoleAge)), summary->age));
    positonText->SetText(std::string(Sim::PositionExtensions::FindShortName(summary->Position()).value_or("")));
    handText->SetText(UIUtil::Local(FlowTexts::KeyHand));
    stateImage->SetSprite(IconUtil::GetStatus(static_cast<int>(GameUtil::RoleStatusState(role->status))).name);

    // The injury button and the health text exclude each other, so both are set on each call.
    const bool injured = summary->IsInjured();
    injuredBtn->SetActive(injured);
    healthText->Object().SetActive(!injured);
    if (injured) {
        // Reading InjuringEndTime relies on IsInjured being true only when an end time is set. The
        // cast drops any part of a day: 36 hours left count as 1 day, and less than 24 hours as 0.
        const auto days = std::chrono::duration_cast<std::chrono::days>(*summary->InjuringEndTime - FastLink::Today());
        injuredTimeText->SetText(fmt::format(fmt::runtime(UIUtil::Local(FlowTexts::KeyInjuryDays)), days.count()));
    }

    // The cast makes this a float division, and the clamp keeps the bar within 0 to 1 even if the
    // stored energy exceeds the maximum.
    const float energy = std::clamp(static_cast<float>(role->energy) / LoadedRole::MaxEnergy, 0.0f, 1.0f);
    energyProgress->SetFillAmount(energy);
    // Truncated, not rounded: 0.999 shows as 99, so 100 appears only with a full bar. The add
    // button compares this whole number, so with a limit of 50 a true 50.9 per cent would still
    // show it.
    const int percent = static_cast<int>(energy * 100.0f);
    energyPercentText->SetText(fmt::format(fmt::runtime(UIUtil::Local(FlowTexts::KeyWholePercent)), percent));
    powerAddButton->Object().SetActive(percent <= EnergyAddAtMost);

    portraitImage->SetSprite(IconUtil::GetRoleIcon(summary->Portrait()).name);
    numberText->SetText(std::to_string(summary->JerseyNumber()));
    const Color jersey = summary->JerseyColor();
    // The jersey colour is of another colour type, so it is copied channel by channel.
    numberText->color = Platform::Color{jersey.r, jersey.g, jersey.b, jersey.a};
    const auto account = FastLink::GameData();
    // Switching needs a second role: a count of 1 hides the button, 2 shows it.
    switchRoleBtn->Object().SetActive(account != nullptr && account->GetRoleCount() > 1);
}

// The first three items are common to both duties and the rest belong to one of them. A duty that
// is neither pitcher nor batter gets the common ones alone.
void MainUI::SetArmors() {
    const int duty = FastLink::RoleMiniData()->duty;
    const bool pitcher = duty == static_cast<int>(PlayerDuty::PITCHER);
    const bool batter = duty == static_cast<int>(PlayerDuty::BATTER);
    pitcherArmor->Object().SetActive(pitcher);
    pitchBallItem->Object().SetActive(pitcher);
    batterArmor->Object().SetActive(batter);
    batEquips->SetActive(batter);
    for (MainEquipItem* armor : {armor1, armor2, armor3})
        armor->Object().SetActive(true);
}

void MainUI::TryShowFatigue() {
    const bool pitcher = FastLink::RoleMiniData()->duty == static_cast<int>(PlayerDuty::PITCHER);
    // The average level is looked up only for pitchers, since the && stops at the first false
    // operand.
    const bool shown = pitcher && GameLogic::AbilityMgr().GetAvgLevel() >= FatigueLevelFrom;
    fatiguePanel->SetActive(shown);
    if (!shown)
        return;
    const float fatigue = FastLink::RoleData()->Fatigue;
    // The text isn't clamped but the bar is: fatigue at 1.2 times the maximum is passed to the
    // format as 120 while the bar stays full. At zero the text is hidden and the bar empty.
    fatigueText->SetText(fmt::format(FlowTexts::FatigueFormat, fatigue / LoadedRole::MaxFatigue * 100.0f));
    fatigueText->Object().SetActive(fatigue > 0);
    fatigueProgress->SetFillAmount(std::clamp(fatigue / LoadedRole::MaxFatigue, 0.0f, 1.0f));
}

// Has its own role check because the message event calls it directly, without going through
// Refresh.
void MainUI::SetMessageListView() {
    const auto role = FastLink::RoleData();
    if (role == nullptr)
        return;
    const std::vector<std::shared_ptr<MessageBase>> messages = role->GetValidMessages(FastLink::Today());
    auto rows = std::make_shared<std::vector<MainMessageItemData>>();
    rows->reserve(messages.size());
    // The flag marks the last row: of three messages the third alone gets true. Comparing i + 1
    // avoids subtracting from an unsigned size. An empty result is still handed to the list, so
    // earlier rows don't linger.
    for (std::size_t i = 0; i < messages.size(); ++i)
        rows->emplace_back(messages[i], i + 1 == messages.size());
    msgListView->SetData(std::move(rows));
}

void MainUI::RefreshDebugs() {
    autoSaveIcon->SetActive(!GameConst::DATA_SAVE_IGNORE);
    unSaveIcon->SetActive(GameConst::DATA_SAVE_IGNORE);
    debugPanel->SetActive(DevData::toolsGranted);
    debugBtn->Object().SetActive(DevData::toolsGranted);
}

// While a round is running the event is ignored, and the mail button keeps its state until the
// event is raised again after the round.
void MainUI::CheckEmailShow(bool isShow) {
    if (!isNexting)
        mailBtn->Object().SetActive(isShow);
}

// Setting the shared flag makes the choice last through later RefreshDebugs calls; the two objects
// are also switched on here so that they appear at once.
void MainUI::OpenTheDevBtn() {
    DevData::toolsGranted = true;
    debugPanel->SetActive(true);
    debugBtn->Object().SetActive(true);
}

std::optional<ScreenRect> MainUI::GetMainClubRectTransform() const {
    Platform::UI::Canvas* canvas = Platform::UI::Canvas::Of(teamLogo->Object());
    if (canvas == nullptr)
        return std::nullopt;
    const Platform::UI::CanvasCamera camera = canvas->RootCanvas().Camera();
    const Platform::UI::Rect world = RectOf(teamLogo->Object()).WorldBounds();
    // World y grows upwards and the result is measured from the top, hence the subtraction from
    // the screen height. At 100 pixels per unit and a height of 1080, a logo at x 2 with its top
    // at y 9 and a size of 1 by 1 gives x 200, y 180 and 100 by 100 pixels.
    return ScreenRect{world.x * camera.pixelsPerUnit, camera.screenHeight - world.YMax() * camera.pixelsPerUnit,
                      world.width * camera.pixelsPerUnit, world.height * camera.pixelsPerUnit};
}

void MainUI::PlayNewClubAnim() {
    if (!HasRole())
        return;
    // A repeated event replaces the running sequence instead of adding a second one that would
    // fight over the same scale. The new pulse ends at 1 wherever the old one stopped.
    newClubSeq.Kill();
    const ConfTeamEnum club = FastLink::RoleMiniData()->TeamCode();
    teamLogo->SetSprite(ConfClubExtensions::Logo(club).name);
    teamNameText->SetText({});
    auto& logo = RectOf(teamLogo->Object());
    newClubSeq = Platform::TweenEngine::Current().NewSequence();
    AppendPulse(newClubSeq, logo);
    // Typing begins after the pulse, so the name emptied above stays blank for 0.4 and is complete
    // at 1.4.
    newClubSeq.Append(Platform::TweenShortcuts::TypeText(*teamNameText, FullNameOf(club), 1.0f));
}

void MainUI::PlayNewLeagueAnim() {
    if (!HasRole())
        return;
    newLeagueSeq.Kill();
    currentLeagueImage->SetSprite(
        IconUtil::GetMainLeagueIcon(EnumToString(FastLink::RoleMiniData()->leagueLevel)).name);
    auto& icon = RectOf(currentLeagueImage->Object());
    newLeagueSeq = Platform::TweenEngine::Current().NewSequence();
    AppendPulse(newLeagueSeq, icon);
}

void MainUI::ClearNewClubAnim() {
    // Stopped before the scale is reset, or the next tween step would overwrite it.
    newClubSeq.Kill();
    RectOf(teamLogo->Object()).SetLocalScale({1, 1, 1});
}

void MainUI::ClearNewLeagueAnim() {
    newLeagueSeq.Kill();
    RectOf(currentLeagueImage->Object()).SetLocalScale({1, 1, 1});
}

void MainUI::OnClickNextBtn() {
    CrashLogManager::Instance().LogButtonTrig(FlowTexts::MainUIId, FlowTexts::NextButtonName);
    // The press has been logged by now, so presses ignored during a round leave an entry too.
    if (!HasRole() || isNexting)
        return;
    const ConfMatchEnum league = FastLink::RoleMiniData()->leagueLevel;
    isNexting = true;
    AudioManager::Instance().PlayEffect(FlowTexts::NextSound, 1);
    int lefttime = 0;
    GameLogic::RoundMgr().CheckSeasonCD(lefttime);  // the round answers for the cool-down itself
    // When energy is short no round begins. isNexting was raised above and must be lowered on this
    // path, or later presses would be ignored.
    if (const HubRules::EnergyCheck energy = HubRules::CheckEnergy(); !energy.Enough()) {
        ScreenGate::Open(std::string(FlowTexts::RecoverUIId), std::make_shared<RecoverUIProperties>(RecoverUIType::Energy));
        UIUtil::ShowTip(UIUtil::Local(FlowTexts::KeyEnergyShort));
        nextBtn->interactable = true;
        isNexting = false;
        return;
    }
    // The date is read before the routine starts because OnRoundEnd compares it with the date
    // after the round. The league captured above is likewise the one from before the round.
    const Date roundStart = FastLink::Today();
    nextBtn->interactable = false;
    SetRoundCover(true);
    StartRoutine(RoundPress::Run(league, [this, league, roundStart](GameState state) {
        // The cover comes off first. isNexting drops before OnRoundEnd, so whatever that triggers
        // sees the round as finished. The button itself isn't released here: each path of
        // OnRoundEnd has to do it.
        SetRoundCover(false);
        ActionManager::Main::RefreshMainMessage.Raise();
        isNexting = false;
        OnRoundEnd(league, roundStart, state);
    }));
}

// Without a frame there is no object to cover, and the round runs all the same.
void MainUI::SetRoundCover(bool covered) {
    UIFramework::UIFrame* frame = UIController::Instance().uiFrame;
    if (frame == nullptr)
        return;
    if (covered)
        RoundInputBlocker::Cover(frame->Object());
    else
        RoundInputBlocker::Uncover(frame->Object());
}

void MainUI::OnRoundEnd(ConfMatchEnum league, const Date& roundStart, GameState state) {
    const Date today = FastLink::Today();
    UIController& ui = UIController::Instance();
    // Handled ahead of the routing, so a failed round neither moves on nor opens another screen;
    // the player can simply press again.
    if (state == GameState::ERROR) {  // the press has told the player and logged why
        nextBtn->interactable = true;
        return;
    }
    switch (HubRules::Route(state, roundStart, today)) {
        case HubRules::AfterRound::CalendarThenNextRound:
            // The next round waits for the calendar's callback, and so does the button. That is
            // why this case returns instead of reaching the release at the end.
            ui.ShowPanel<CalendarUI>(std::make_shared<CalendarUIProperties>(roundStart, today, [this, league] {
                RoundController::Instance().GotoNextRound(league);
                nextBtn->interactable = true;
            }));
            ActionManager::Main::RefreshMainUI.Raise();
            return;
        case HubRules::AfterRound::NextRound:
            // The step to the next round precedes the refresh event, so the hub's handlers draw
            // the state it leaves behind.
            RoundController::Instance().GotoNextRound(league);
            nextBtn->interactable = true;
            ActionManager::Main::RefreshMainUI.Raise();
            return;
        case HubRules::AfterRound::CoolDown: ui.OpenPanel(std::string(FlowTexts::MatchCdUIId)); break;
        case HubRules::AfterRound::Retire: ui.OpenPanel(std::string(ScreenTexts::RetireUIId)); break;
        case HubRules::AfterRound::Unexpected:
            BaseDebug::LogError(fmt::format(FlowTexts::UnexpectedRoundEnd, EnumToString(state)));
            break;
    }
    // Reached by the cases that break, which open a screen or log an error without moving to the
    // next round.
    nextBtn->interactable = true;
}

}  // namespace Pellagon
