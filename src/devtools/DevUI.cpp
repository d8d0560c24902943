/*
 * Runs the developer panel from two static tables, Buttons and Toggles, which tie each control's
 * member and object name to its handler and drive both field binding and listener setup.
 * DeclareFields binds the members, Awake looks up the test-opening buttons and writes the labels,
 * and OnPropertiesSet brings the toggles and tool buttons in line with the current role.
 * AddListeners stores a handle for each connection, and RemoveListeners uses those handles to undo
 * them. Handlers act on the loaded role, open another tool, or write switches in DevData, which
 * are not members of the panel and so outlast it.
 */
#include "devtools/DevUI.h"

#include <fmt/format.h>

#include <string>

#include "career/GameLogic.h"
#include "career/IContractManager.h"
#include "devtools/DevChecks.h"
#include "devtools/DevToolsTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/core/DevData.h"
#include "services/ads/AdManager.h"
#include "state/FastLink.h"
#include "career/IAbilityManager.h"
#include "state/LoadedRole.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniData.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/flow/hub/ScreenGate.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

namespace T = DevToolsTexts;

namespace {

constexpr LoadedRole Loaded{"DevUI"};
// TipEnergySet and the "Energy to 20" label spell this number out, so a new value needs both texts
// changed.
constexpr int GrantedEnergy = 20;
constexpr int GrantedAbilityLevels = 10;

// Checks the full role data and the summary together, because handlers dereference one or the
// other without a check of their own. On false the button's name has been logged and the caller
// must leave before changing anything.
bool RoleLoaded(std::string_view button) {
    if (FastLink::RoleData() && FastLink::RoleMiniData())
        return true;
    BaseDebug::LogError(fmt::format(T::LogNoRole, button));
    return false;
}

void ToggleSound() { AudioManager::Instance().PlayEffect(ScreenTexts::ToggleSound, 1); }

// The function and the pattern share a name; the T:: prefix picks the pattern.
void LogSwitch(std::string_view name, bool on) { BaseDebug::Log(fmt::format(T::LogSwitch, name, on)); }

}  // namespace

// The name in each entry has two uses: it is the end of the object's path below ListPath, and the
// text of the button crumb. It must therefore match the template. A new button under ListPath
// needs its member, its handler and one entry here; binding and connecting follow from the loops.
const std::vector<DevUI::ButtonControl>& DevUI::Buttons() {
    // Static because AddListeners keeps references to these entries inside its click handlers. A
    // vector rebuilt on each call would leave them dangling.
    static const std::vector<ButtonControl> buttons = {
        {&DevUI::subEnergyBtn, "subEnergyBtn", None, &DevUI::OnClickSubEnergyBtn},
        {&DevUI::contractBtn, "contractBtn", Crumb | Click, &DevUI::OnClickContractBtn},
        {&DevUI::otherClubOfferBtn, "otherClubOfferBtn", Click, &DevUI::OnClickOtherClubOfferBtn},
        {&DevUI::addAbilityLevelBtn, "addAbilityLevelBtn", Click, &DevUI::OnClickAddAbilityLevelBtn},
        {&DevUI::obtainItemBtn, "obtainItemBtn", Crumb, &DevUI::OnClickObtainItemBtn},
        {&DevUI::showGoodsTipBtn, "showGoodsTipBtn", Crumb, &DevUI::OnClickShowGoodsTipBtn},
        {&DevUI::showResTipBtn, "showResTipBtn", Crumb, &DevUI::OnClickShowResTipBtn},
        {&DevUI::helpTipBtn, "helpTipBtn", Crumb, &DevUI::OnClickHelpTipBtn},
        {&DevUI::mvpStatBtn, "mvpStatBtn", Click, &DevUI::OnClickMvpStatBtn},
        {&DevUI::mainUIMsgCheckBtn, "mainUIMsgCheckBtn", Click, &DevUI::CheckMainUIMsgValid},
        {&DevUI::teamDataCheckBtn, "teamDataCheckBtn", Click, &DevUI::OnClickTeamDataCheckBtn},
        {&DevUI::adCheckBtn, "adCheckBtn", Crumb, &DevUI::OnClickAdCheckBtn},
        {&DevUI::battleSimBtn, "battleSimBtn", Crumb, &DevUI::OnClickNothing},
        {&DevUI::miPBPlayoffBtn, "miPBPlayoffBtn", Crumb, &DevUI::OnClickNothing},
        {&DevUI::mPBPlayoffBtn, "mPBPlayoffBtn", Crumb, &DevUI::OnClickNothing},
        {&DevUI::seasonCheckBtn, "seasonCheckBtn", Crumb, &DevUI::OnClickSeaonCheckBtn},
        {&DevUI::timelineBtn, "timelineBtn", Crumb, &DevUI::OnClickTimelineBtn},
        {&DevUI::itemToolBtn, "itemToolBtn", Crumb, &DevUI::OnClickItemToolBtn},
        {&DevUI::nextRoundBtn, "nextRoundBtn", Crumb, &DevUI::OnClickNextRoundBtn},
        {&DevUI::jumpHalfBtn, "jumpHalfBtn", Crumb, &DevUI::OnClickJumpHalfBtn},
        {&DevUI::jumpPlayoffBtn, "jumpPlayoffBtn", Crumb, &DevUI::OnClickJumpPlayoffBtn},
        {&DevUI::cLBPlayoffBtn, "cLBPlayoffBtn", Crumb, &DevUI::OnClickCLBPlayoffBtn},
        {&DevUI::jumpNextLeagueBtn, "jumpNextLeagueBtn", Crumb, &DevUI::OnClickJumpNextLeagueBtn},
        {&DevUI::addAgeBtn, "addAgeBtn", Crumb, &DevUI::OnClickAddAgeBtn},
        {&DevUI::jumpCbcYearBtn, "jumpCbcYearBtn", Click, &DevUI::OnClickJumpCbcYearBtn},
        {&DevUI::jumpWbcYearBtn, "jumpWbcYearBtn", Click, &DevUI::OnClickJumpWbcYearBtn},
    };
    return buttons;
}

// The three league toggles are not in this table: DeclareFields binds them separately, and
// AddListeners connects no handler to them, so flipping one does not change the role's league
// here.
const std::vector<DevUI::ToggleControl>& DevUI::Toggles() {
    static const std::vector<ToggleControl> toggles = {
        {&DevUI::injuryRateToggle, "injuryRateToggle", &DevUI::OnInjuryRate},
        {&DevUI::drawBattleToggle, "drawBattleToggle", &DevUI::OnDraw},
        {&DevUI::winBattleToggle, "winBattleToggle", &DevUI::OnWin},
        {&DevUI::loseBattleToggle, "loseBattleToggle", &DevUI::OnLose},
        {&DevUI::clutchIWinToggle, "clutchIWinToggle", &DevUI::OnClutchIWin},
        {&DevUI::clutchILoseToggle, "clutchILoseToggle", &DevUI::OnClutchILose},
        {&DevUI::allStarInToggle, "allStarInToggle", &DevUI::OnAllStarIn},
        {&DevUI::shopDailyToggle, "shopDailyToggle", &DevUI::OnShopDaily},
        {&DevUI::freeAdsToggle, "freeAdsToggle", &DevUI::OnFreeAds},
    };
    return toggles;
}

void DevUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    // Copied into std::string so that + can join them with the names. Nothing is inserted between
    // the parts, so any separator must already stand at the end of HeaderPath and ListPath.
    const std::string header(HeaderPath);
    const std::string list(ListPath);
    fields.Bind(header + "closeBtn", &DevUI::closeBtn)
        .Bind(header + "clbToggle", &DevUI::clbToggle)
        .Bind(header + "mipbToggle", &DevUI::mipbToggle)
        .Bind(header + "mpbToggle", &DevUI::mpbToggle)
        .Bind(header + "dateText", &DevUI::dateText)
        .Bind("progress", &DevUI::progress)
        .Bind("progress/progressSlider", &DevUI::progressSlider)
        .Bind("progress/progressText", &DevUI::progressText);
    for (const ButtonControl& control : Buttons())
        fields.Bind(list + std::string(control.name), control.button);
    for (const ToggleControl& control : Toggles())
        fields.Bind(list + std::string(control.name), control.toggle);
}

// The labels are the tools' fixed texts, so that the template holds no words of its own.
void DevUI::Awake() {
    APanelController::Awake();
    // Gives null, after logging the path, both when the node is absent and when it has no Button.
    // A template lacking one of these controls thus loses that button only, and the rest of Awake
    // goes on.
    auto find = [this](std::string_view name) -> Button* {
        const std::string path = std::string(ListPath) + std::string(name);
        Platform::GameObject* node = Object().Find(path);
        Button* button = node != nullptr ? node->GetComponent<Button>() : nullptr;
        if (button == nullptr)
            BaseDebug::LogError(fmt::format(T::LogControlMissing, path));
        return button;
    };
    // Only buttons that were found are stored, so AddListeners can use openings_ without null
    // checks. The address of the opening is kept, not a copy, so the table behind Openings must
    // outlive the panel.
    for (const DevTestOpenings::Opening& opening : DevTestOpenings::Openings())
        if (Button* button = find(opening.button))
            openings_.emplace_back(&opening, button);
    // May stay null, which is why AddListeners tests it before connecting.
    cBCResultUIBtn_ = find("cBCResultUIBtn");
    if (Platform::GameObject* title = Object().Find(std::string(HeaderPath) + "titleText"))
        if (auto* text = title->GetComponent<Platform::UI::Text>())
            text->SetText(std::string(T::Title));
    // Tries the header first and the list only if the header has no such node: for subEnergyBtn
    // that means HeaderPath plus "subEnergyBtn/Label", then the same tail below ListPath. A label
    // found in neither place, or a node without a Text, is skipped without a log line.
    for (const auto& [name, label] : T::Labels) {
        const std::string tail = std::string(name) + "/Label";
        Platform::GameObject* node = Object().Find(std::string(HeaderPath) + tail);
        if (node == nullptr)
            node = Object().Find(std::string(ListPath) + tail);
        if (auto* text = node != nullptr ? node->GetComponent<Platform::UI::Text>() : nullptr)
            text->SetText(std::string(label));
    }
}

void DevUI::AddListeners() {
    clicks_.emplace_back(closeBtn, closeBtn->onClick.Add([this] { OnClickCloseBtn(); }));
    for (const ButtonControl& control : Buttons()) {
        Button* button = this->*control.button;
        // The reference capture is sound because control names an element of the static table, not
        // a copy local to the loop, so it is still valid when the click arrives.
        clicks_.emplace_back(button, button->onClick.Add([this, &control] {
            // The flags are tested bit by bit: contractBtn with Crumb | Click gets both,
            // subEnergyBtn with None gets neither. The crumb is logged before the handler runs, so
            // it is already recorded if the handler fails.
            if (control.feedback & Crumb)
                CrashLogManager::Instance().LogButtonTrig(T::DevUIName, control.name);
            if (control.feedback & Click)
                AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
            (this->*control.handler)();
        }));
    }
    // The init-capture copies the pointer under its own name, because C++17 does not let a lambda
    // capture a structured binding directly.
    for (const auto& [opening, button] : openings_)
        clicks_.emplace_back(button, button->onClick.Add([opening = opening] { DevTestOpenings::Open(*opening); }));
    if (cBCResultUIBtn_ != nullptr)
        clicks_.emplace_back(cBCResultUIBtn_, cBCResultUIBtn_->onClick.Add([] { DevTestOpenings::ShowCBCResultTip(); }));
    for (const ToggleControl& control : Toggles()) {
        Toggle* toggle = this->*control.toggle;
        // Runs for changes made by code through SetIsOn as well as for the user's own, so a
        // handler that flips another toggle also triggers that toggle's sound and handler.
        changes_.emplace_back(toggle, toggle->onValueChanged.Add([this, &control](bool on) {
            ToggleSound();
            (this->*control.handler)(on);
        }));
    }
}

// Removes by handle, so handlers that other code put on the same controls stay connected.
void DevUI::RemoveListeners() {
    for (const auto& [button, handle] : clicks_)
        button->onClick.Remove(handle);
    for (const auto& [toggle, handle] : changes_)
        toggle->onValueChanged.Remove(handle);
    // Emptied so that the next AddListeners starts afresh and a later removal does not use handles
    // that are already spent.
    clicks_.clear();
    changes_.clear();
}

void DevUI::OnPropertiesSet() {
    jumps_.Forget();
    progress->SetActive(false);
    ShowLeague();
    // Ties each tool button to the id of its screen. A new tool button needs a pair here to have
    // its state refreshed with the others.
    for (const auto& [button, screenId] : {std::pair{seasonCheckBtn, T::DevSeasonCheckUIName},
                                           std::pair{timelineBtn, T::DevTimelineUIName},
                                           std::pair{itemToolBtn, T::DevItemsUIName}})
        ScreenGate::Refresh(*button, std::string(screenId));
}

// Switches all three off before setting one, so at most one is lit, and uses the variant without
// notification so that no change handler runs. Without a role summary the league is the enum's
// zero value; a value that matches none of the three leagues leaves them all off and is logged.
void DevUI::ShowLeague() {
    clbToggle->SetIsOnWithoutNotify(false);
    mipbToggle->SetIsOnWithoutNotify(false);
    mpbToggle->SetIsOnWithoutNotify(false);
    const auto summary = FastLink::RoleMiniData();
    const ConfMatchEnum league = summary ? summary->leagueLevel : ConfMatchEnum{};
    switch (league) {
        case ConfMatchEnum::MPB: mpbToggle->SetIsOnWithoutNotify(true); break;
        case ConfMatchEnum::MiPB: mipbToggle->SetIsOnWithoutNotify(true); break;
        case ConfMatchEnum::CLB: clbToggle->SetIsOnWithoutNotify(true); break;
        default: BaseDebug::LogError(fmt::format(T::LogUnknownLeague, EnumValue(league)));
    }
    // For a CLB role the toggle cannot be used; any other league value enables it. Only the
    // control changes here, and DevData::draw keeps its value.
    drawBattleToggle->interactable = league != ConfMatchEnum::CLB;
}

// A tool the game does not have yet keeps the disabled look and opens nothing.
void DevUI::OpenTool(std::string_view screenId, bool hidePanelFirst) {
    const std::string id(screenId);
    // Checked before the panel is hidden, so asking for a screen that cannot open leaves the
    // developer in front of the panel.
    if (!UIController::CanOpen(id))
        return;
    if (hidePanelFirst)
        UIController::Instance().HidePanel<DevUI>();
    ScreenGate::Open(id);
}

// closeBtn sits in the header and is not an entry of Buttons, so the shared click code does not
// serve it. It gives its own sound and crumb.
void DevUI::OnClickCloseBtn() {
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    CrashLogManager::Instance().LogButtonTrig(T::DevUIName, "closeBtn");
    UIController::Instance().HidePanel<DevUI>();
}

void DevUI::OnClickSubEnergyBtn() {
    if (!RoleLoaded("subEnergyBtn"))
        return;
    Loaded.SetEnergy(GrantedEnergy, "subEnergyBtn");
    // Marked after the energy is set and before RefreshMainUI is raised, so listeners to that
    // event meet the new value with the role already marked as changed.
    Data::RoleDataExtensions::MarkDirty(*FastLink::RoleData());
    UIUtil::ShowTip(T::TipEnergySet);
    ActionManager::Main::RefreshMainUI.Raise();
}

void DevUI::OnClickContractBtn() {
    if (RoleLoaded("contractBtn"))
        GameLogic::ContractMgr().TrigNewContract4Debug();
}

// Invites the role to the first club of the first division other than its own. With divisions 1, 2
// and 3 and the role in 1, division 1 is skipped and the first club of 2 makes the offer. If 2 has
// no club, the method warns and stops without trying 3. The last warning is reached only when no
// other division exists.
void DevUI::OnClickOtherClubOfferBtn() {
    if (!RoleLoaded("otherClubOfferBtn"))
        return;
    const auto summary = FastLink::RoleMiniData();
    const int matchId = EnumValue(summary->matchId);
    const int division = summary->Division();
    ConfigManger& config = ConfigManger::Instance();
    for (const ConfRow<ConfDivision>& other : config.GetConfMatchDivisions(matchId)) {
        if (other->Id == division)
            continue;
        const ConfRows<ConfTeam> clubs = config.GetConfTeamsByDivSorted(matchId, other->Id);
        // Must come before clubs.front(), which is undefined on an empty container.
        if (clubs.empty()) {
            BaseDebug::LogWarning(fmt::format(T::LogDivisionWithoutClubs, other->Id, matchId));
            return;
        }
        GameLogic::ContractMgr().CreateClubInviteContract(clubs.front()->Id, 0);
        return;
    }
    BaseDebug::LogWarning(fmt::format(T::LogNoSecondDivision, matchId, division));
}

void DevUI::OnClickAddAbilityLevelBtn() {
    if (!RoleLoaded("addAbilityLevelBtn"))
        return;
    GameLogic::AbilityMgr().AddAllAbilityLevel4Debug(GrantedAbilityLevels);
    UIUtil::ShowTip(T::TipAbilityLevels);
}

void DevUI::OnClickObtainItemBtn() { DevChecks::ShowRandomRewards(); }
void DevUI::OnClickShowGoodsTipBtn() { DevChecks::ShowRandomGoodsTip(); }
void DevUI::OnClickShowResTipBtn() { DevChecks::ShowRandomResourceTip(); }

void DevUI::OnClickHelpTipBtn() { UIUtil::ShowHelpTip(std::string(T::HelpTipTitle), std::string(T::HelpTipContent)); }

void DevUI::OnClickMvpStatBtn() {
    if (RoleLoaded("mvpStatBtn"))
        DevChecks::DumpAwardScores();
}

void DevUI::CheckMainUIMsgValid() {
    if (RoleLoaded("mainUIMsgCheckBtn"))
        DevChecks::AddEveryMessage();
}

// Calls the check without asking RoleLoaded, unlike the two handlers above, so it also runs when
// no role is loaded.
void DevUI::OnClickTeamDataCheckBtn() { DevChecks::CheckRosters(); }

void DevUI::OnClickAdCheckBtn() { AdManager::Instance().ShowAdInspector(); }

void DevUI::OnInjuryRate(bool on) {
    DevData::injuryRate100 = on;
    LogSwitch("injuryRate100", on);
}

void DevUI::OnDraw(bool on) {
    DevData::draw = on;
    LogSwitch("draw", on);
}

// Win and loss exclude each other, but both may be off. Switching win on clears mustBeLose and
// then flips the other toggle; if that was on, OnLose(false) runs, writes false again and goes no
// further, so the two handlers cannot call each other endlessly.
void DevUI::OnWin(bool on) {
    DevData::mustBeWin = on;
    if (on) {
        DevData::mustBeLose = false;
        loseBattleToggle->SetIsOn(false);
    }
}

void DevUI::OnLose(bool on) {
    DevData::mustBeLose = on;
    if (on) {
        DevData::mustBeWin = false;
        winBattleToggle->SetIsOn(false);
        LogSwitch("mustBeLose", on);
    }
}

// Each clutch toggle sets the other opposite, whose handler runs only when that changes it, so
// exactly one of the two switches stays set.
void DevUI::OnClutchIWin(bool on) {
    // Written before the toggles are touched. Example: win is on and the user turns it off. This
    // stores false, its own toggle already agrees, and the lose toggle is set on.
    // OnClutchILose(true) then stores true and finds both toggles as it wants them, which ends the
    // chain.
    DevData::clutchIWin = on;
    clutchIWinToggle->SetIsOn(on);
    clutchILoseToggle->SetIsOn(!on);
}

void DevUI::OnClutchILose(bool on) {
    DevData::clutchILose = on;
    clutchIWinToggle->SetIsOn(!on);
    clutchILoseToggle->SetIsOn(on);
}

// Like the injury, draw, shop and ads switches, this one stands alone: it writes one flag, logs it
// and leaves the other toggles untouched.
void DevUI::OnAllStarIn(bool on) {
    DevData::isAllStarIn = on;
    LogSwitch("isAllStarIn", on);
}

void DevUI::OnShopDaily(bool on) {
    DevData::forceShopDailyRefresh = on;
    LogSwitch("forceShopDailyRefresh", on);
}

void DevUI::OnFreeAds(bool on) {
    DevData::freeAds = on;
    LogSwitch("freeAds", on);
}

}  // namespace Pellagon
