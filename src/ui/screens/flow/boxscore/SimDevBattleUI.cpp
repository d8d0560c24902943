/*
 * Drives the panel that shows one simulated game and can play a fresh one on. What it draws comes
 * from the shared properties object: the simulation, its two sides and the two team lines. Opening
 * the panel fills the line score and the first inning's log; a reset swaps in a new game and also
 * loads the rosters. Each press of start labels the coming half, runs one simulation step, then
 * redraws the log, the field and the line score. Listeners are hooked up and released through two
 * lists of handles.
 */
#include "ui/screens/flow/boxscore/SimDevBattleUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "sim/SimTexts.h"
#include "sim/Team.h"
#include "ui/screens/flow/boxscore/BoxScoreTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {
namespace {

constexpr std::string_view ScreenName = "SimDevBattleUI";
constexpr Platform::Color Red{1, 0, 0, 1};

// The lambda takes each byte as unsigned char because tolower is undefined for negative values
// other than EOF.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

void Click() { AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1); }

}  // namespace

// The base panel's fields come first. Each string is tied to its member by hand and not checked at
// compile time, so a path such as innings/totals/R has to be kept in step with its control.
void SimDevBattleUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Add("playerItemsInGame", &SimDevBattleUI::playerItemsInGame)
        .Add("loggerInningBtns", &SimDevBattleUI::loggerInningBtns)
        .Add("inningItems", &SimDevBattleUI::inningItems)
        .Bind("closeBtn", &SimDevBattleUI::closeBtn)
        .Bind("innings/awayTeamIcon", &SimDevBattleUI::awayTeamIcon)
        .Bind("innings/homeTeamIcon", &SimDevBattleUI::homeTeamIcon)
        .Bind("innings/totals/R", &SimDevBattleUI::teamRScore)
        .Bind("innings/totals/H", &SimDevBattleUI::teamHScore)
        .Bind("innings/totals/E", &SimDevBattleUI::teamEScore)
        .Bind("teams/away/awayTeamName", &SimDevBattleUI::awayTeamName)
        .Bind("teams/away/awayAtkImg", &SimDevBattleUI::awayAtkImg)
        .Bind("teams/away/awayDefImg", &SimDevBattleUI::awayDefImg)
        .Bind("teams/away/awayTeamLabel", &SimDevBattleUI::awayTeamLabel)
        .Bind("teams/home/homeTeamName", &SimDevBattleUI::homeTeamName)
        .Bind("teams/home/homeAtkImg", &SimDevBattleUI::homeAtkImg)
        .Bind("teams/home/homeDefImg", &SimDevBattleUI::homeDefImg)
        .Bind("teams/home/homeTeamLabel", &SimDevBattleUI::homeTeamLabel)
        .Bind("controls/startBtn", &SimDevBattleUI::startBtn)
        .Bind("controls/resetBtn", &SimDevBattleUI::resetBtn)
        .Bind("controls/resultBtn", &SimDevBattleUI::resultBtn)
        .Bind("tabs/teamTabBtn", &SimDevBattleUI::teamTabBtn)
        .Bind("tabs/logTabBtn", &SimDevBattleUI::logTabBtn)
        .Bind("teamTabContent", &SimDevBattleUI::teamTabContent)
        .Bind("teamTabContent/sorts/sortByOvrToggle", &SimDevBattleUI::sortByOvrToggle)
        .Bind("teamTabContent/sorts/sortByLinupIndexToggle", &SimDevBattleUI::sortByLinupIndexToggle)
        .Bind("teamTabContent/sorts/showOnlyPToggle", &SimDevBattleUI::showOnlyPToggle)
        .Bind("teamTabContent/sorts/playerInMatchToggle", &SimDevBattleUI::playerInMatchToggle)
        .Bind("teamTabContent/counts/awayPitcherDepthCountText", &SimDevBattleUI::awayPitcherDepthCountText)
        .Bind("teamTabContent/counts/homePitcherDepthCountText", &SimDevBattleUI::homePitcherDepthCountText)
        .Bind("teamTabContent/counts/awayBatterDepthCountText", &SimDevBattleUI::awayBatterDepthCountText)
        .Bind("teamTabContent/counts/homeBatterDepthCountText", &SimDevBattleUI::homeBatterDepthCountText)
        .Bind("teamTabContent/awayPlayersListView", &SimDevBattleUI::awayPlayersListView)
        .Bind("teamTabContent/homePlayersListView", &SimDevBattleUI::homePlayersListView)
        .Bind("logTabContent", &SimDevBattleUI::logTabContent)
        .Bind("logTabContent/loggerTitleText", &SimDevBattleUI::loggerTitleText)
        .Bind("logTabContent/loggerListView", &SimDevBattleUI::loggerListView);
}

void SimDevBattleUI::OnPropertiesSet() {
    // The calls below dereference the simulation and its sides, so without a simulation nothing is
    // drawn. Rosters, depth counts and attack marks are not filled here; that happens on a reset
    // or a step.
    if (!properties->sim)
        return;
    InitInningData();
    InitPlayByPlayLog();
    UpdatePlayByPlayLog(1);
}

// Draws from the team lines held in the properties, not from the live simulation, so after a step
// TakeLinesFromGame has to run first.
void SimDevBattleUI::InitInningData() {
    const SimDevBattleUIProperties& shown = *properties;
    InningsScoreList = LineScoreCells{awayTeamIcon, homeTeamIcon, &inningItems, teamRScore, teamHScore, teamEScore}.Show(
        shown.AwayTeam->TeamCode(), shown.HomeTeam->TeamCode(), shown.awaryTeamData.get(), shown.homeTeamData.get());
}

void SimDevBattleUI::InitPlayByPlayLog() {
    loggerDatas.clear();
    loggerListView->SetRows(loggerDatas);
}

// Replaces the shown log with the given records. A record whose text is the default one is left
// out, so the list can hold fewer rows than there are records, or none.
void SimDevBattleUI::ShowLog(const std::vector<Sim::LogBase>& records) {
    loggerDatas.clear();
    for (const Sim::LogBase& record : records)
        if (Sim::LogText(record) != Sim::SimTexts::Log::Default)
            loggerDatas.emplace_back(record);
    loggerListView->SetRows(loggerDatas);
}

void SimDevBattleUI::UpdatePlayByPlayLog(int inning) { ShowLog(properties->sim->GetLogs(inning)); }

void SimDevBattleUI::UpdateAllPlayByPlayLog() {
    ShowLog(properties->sim->GetAllLogs());
    loggerTitleText->SetText(UIUtil::Local(BoxScoreTexts::KeyAllInnings));
}

// Keeps the roster's own order and looks each player up by Pid among those in the game. One who is
// not there gets batting order -1, which SortByInGame then places below any order of 0 or more.
std::vector<SimDevPlayerItemData> SimDevBattleUI::RosterRows(const Sim::Team& side) {
    std::vector<SimDevPlayerItemData> rows;
    for (const Sim::PlayerPtr& player : side.GetRoster()) {
        const Sim::PlayerInGame* inGame = side.GetPlayerInGame(player->Pid);
        rows.emplace_back(0, player, inGame != nullptr, inGame ? inGame->battingOrder : -1);
    }
    return rows;
}

// Rebuilds both row lists from the current sides, so any earlier sorting is lost, and leaves them
// in rating order.
void SimDevBattleUI::LoadPlayers() {
    awayPlayers = RosterRows(*properties->AwayTeam);
    homePlayers = RosterRows(*properties->HomeTeam);
    ShowPlayers();
    SortBy(SortByOvrKey);
}

void SimDevBattleUI::ShowPlayers() {
    awayPlayersListView->SetRows(awayPlayers);
    homePlayersListView->SetRows(homePlayers);
}

// Equal ratings keep their previous order: 70, 85, 70 becomes 85, the first 70, the second 70.
void SimDevBattleUI::SortByOvr(std::vector<SimDevPlayerItemData>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.Player->Ovr() > b.Player->Ovr(); });
}

// Sorts by descending batting order first and lifts the starting pitcher out afterwards; the other
// way round the sort would move him again.
void SimDevBattleUI::SortByInGame(std::vector<SimDevPlayerItemData>& rows, const Sim::PlayerPtr& startingPitcher) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.BattingOrder > b.BattingOrder; });
    auto starter = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.Player == startingPitcher; });
    // The rotation moves one row and keeps the rest in order: A, B, S, C with S as the starter
    // becomes S, A, B, C. A null or unlisted starter leaves the sorted rows alone.
    if (startingPitcher && starter != rows.end())
        std::rotate(rows.begin(), starter, starter + 1);
}

// Sorts both sides in place by the same key, then hands the rows to the views again, since the
// views are filled only through SetRows. The rating sort needs just the rows, while the lineup
// sort asks each side for its starter.
void SimDevBattleUI::SortBy(std::string_view key) {
    if (key == SortByOvrKey) {
        SortByOvr(awayPlayers);
        SortByOvr(homePlayers);
    } else if (key == SortByLineupKey) {
        SortByInGame(awayPlayers, properties->AwayTeam ? properties->AwayTeam->GetStartingPitcher() : nullptr);
        SortByInGame(homePlayers, properties->HomeTeam ? properties->HomeTeam->GetStartingPitcher() : nullptr);
    } else if (key == ShowOnlyPitchersKey) {
        return;
    } else {
        BaseDebug::LogError(fmt::format(BoxScoreTexts::UnknownSortKey, key));
        return;
    }
    ShowPlayers();
}

// The counts come from the pitcher and batter lists of each side's roster, not from the rows on
// screen, so sorting does not affect them.
void SimDevBattleUI::InitSomeUI() {
    auto count = [](std::string_view key, std::size_t n) {
        return Utility::SafeFormat(UIUtil::Local(key), n);
    };
    awayPitcherDepthCountText->SetText(count(BoxScoreTexts::KeyPitcherDepth, properties->AwayTeam->Roster().pitchers.size()));
    homePitcherDepthCountText->SetText(count(BoxScoreTexts::KeyPitcherDepth, properties->HomeTeam->Roster().pitchers.size()));
    awayBatterDepthCountText->SetText(count(BoxScoreTexts::KeyBatterDepth, properties->AwayTeam->Roster().batters.size()));
    homeBatterDepthCountText->SetText(count(BoxScoreTexts::KeyBatterDepth, properties->HomeTeam->Roster().batters.size()));
}

void SimDevBattleUI::ShowTeamNames() {
    awayTeamName->SetText(std::string(EnumToString(properties->AwayTeam->TeamCode())));
    homeTeamName->SetText(std::string(EnumToString(properties->HomeTeam->TeamCode())));
}

// The neutral state after a reset: neither side is marked as batting or fielding and both labels
// are white, until the first step calls UpdateTeamAtkAndDefInfo.
void SimDevBattleUI::InitTeamAtkAndDefInfo() {
    ShowTeamNames();
    for (Platform::GameObject* mark : {awayAtkImg, awayDefImg, homeAtkImg, homeDefImg})
        mark->SetActive(false);
    awayTeamLabel->SetColor(Platform::Color::White());
    homeTeamLabel->SetColor(Platform::Color::White());
}

// In the top half the away side bats, so awayAtkImg and homeDefImg are on and the away label is
// red. The bottom half flips all four marks and both colours.
void SimDevBattleUI::UpdateTeamAtkAndDefInfo() {
    ShowTeamNames();
    const bool awayBats = properties->sim->IsTopInning();
    awayAtkImg->SetActive(awayBats);
    homeDefImg->SetActive(awayBats);
    awayDefImg->SetActive(!awayBats);
    homeAtkImg->SetActive(!awayBats);
    awayTeamLabel->SetColor(awayBats ? Red : Platform::Color::White());
    homeTeamLabel->SetColor(awayBats ? Platform::Color::White() : Red);
}

void SimDevBattleUI::UpdatePlayByPlayLogTitle(int inning, bool isTop) {
    loggerTitleText->SetText(Utility::SafeFormat(UIUtil::Local(BoxScoreTexts::KeyLogTitle), inning) +
                             UIUtil::Local(isTop ? BoxScoreTexts::KeyTopHalf : BoxScoreTexts::KeyBottomHalf));
}

// Has to run before RunStep: it reads the inning and half about to be played, and the step moves
// the simulation past them.
void SimDevBattleUI::StepUpdateBefore() {
    UpdateTeamAtkAndDefInfo();
    UpdatePlayByPlayLogTitle(properties->sim->GetNowInning(), properties->sim->IsTopInning());
}

// The half just played was the bottom of the inning before when the away side bats again.
void SimDevBattleUI::StepUpdateAfter() {
    const Sim::GameSim& sim = *properties->sim;
    // After the top of the 3rd the simulation stands at the bottom of the 3rd, so inning 3 is
    // shown; after the bottom of the 3rd it stands at the top of the 4th, and 4 - 1 gives 3 again.
    UpdatePlayByPlayLog(sim.IsTopInning() ? sim.GetNowInning() - 1 : sim.GetNowInning());
    InitMatchingArea();
    // The lines are renewed before the line score is drawn; in the other order it would lag one
    // step behind.
    properties->TakeLinesFromGame();
    InitInningData();
}

// Fills the markers from the half the simulation now stands at. The batting side supplies only its
// DH and the fielding side everyone but its DH, so the two loops never write the same position.
void SimDevBattleUI::InitMatchingArea() {
    MatchingArea area(playerItemsInGame);
    Sim::GameSim& sim = *properties->sim;
    for (const auto& [id, player] : sim.GetOffenseTeam().GetPlayersInGame())
        if (player.playerSim->LineupPos == Sim::Position::DH)
            area.SetPlayer(Sim::Position::DH, player.playerSim);
    for (const auto& [id, player] : sim.GetDefenseTeam().GetPlayersInGame())
        if (player.playerSim->LineupPos != Sim::Position::DH)
            area.SetPlayer(player.playerSim->LineupPos, player.playerSim);
}

// Each subscription goes through the two helpers, which store its handle beside its control,
// because RemoveListeners can undo only what is in clicks_ and toggles_.
void SimDevBattleUI::AddListeners() {
    auto onClick = [this](Platform::UI::Button* button, std::function<void()> action) {
        clicks_.emplace_back(button, button->onClick.Add(std::move(action)));
    };
    auto onToggle = [this](Platform::UI::Toggle* toggle, std::function<void(bool)> action) {
        toggles_.emplace_back(toggle, toggle->onValueChanged.Add(std::move(action)));
    };
    onClick(closeBtn, [this] { OnClose(); });
    onClick(startBtn, [this] { OnStart(); });
    onClick(resetBtn, [this] { OnReset(); });
    onClick(resultBtn, [] { BaseDebug::LogWarning(BoxScoreTexts::ResultNotBuilt); });
    onClick(teamTabBtn, [this] { ShowTab(true); });
    onClick(logTabBtn, [this] { ShowTab(false); });
    for (auto [toggle, key] : {std::pair{sortByOvrToggle, SortByOvrKey}, std::pair{sortByLinupIndexToggle, SortByLineupKey},
                               std::pair{showOnlyPToggle, ShowOnlyPitchersKey}})
        onToggle(toggle, [this, key](bool on) {
            // A toggle going off raises the event too; ignoring it leaves the lists in the order
            // they have.
            if (on)
                SortBy(key);
        });
    // Shows or hides the field markers only; the roster lists stay as they are.
    onToggle(playerInMatchToggle, [this](bool on) {
        for (SimDevPlayerInGame* marker : playerItemsInGame)
            marker->Object().SetActive(on);
    });
    for (Platform::UI::Button* button : loggerInningBtns) {
        // Clear drops the listeners the inning button already had, so it must stay ahead of the
        // call that adds the new one.
        button->onClick.Clear();
        onClick(button, [this, button] { OnInningButton(*button); });
    }
}

// Each handle goes back to the control that issued it. Emptying the lists afterwards keeps a later
// call from removing the same handle twice.
void SimDevBattleUI::RemoveListeners() {
    for (auto& [button, handle] : clicks_)
        button->onClick.Remove(handle);
    for (auto& [toggle, handle] : toggles_)
        toggle->onValueChanged.Remove(handle);
    clicks_.clear();
    toggles_.clear();
}

void SimDevBattleUI::OnInningButton(const Platform::UI::Button& button) {
    Click();
    // The name is lowered first because AllInningsKey is all lower case; AllInnings and allInnings
    // both match.
    if (Lower(button.Object().Name()) == AllInningsKey) {
        UpdateAllPlayByPlayLog();
        return;
    }
    const auto* label = button.Object().GetComponentInChildren<Platform::UI::Text>();
    const std::string text = label ? label->GetText() : std::string();
    int inning = 0;
    // The whole label has to be a number: 7 passes, 7th stops at the t, and an empty or absent
    // label does not parse. The last two are reported and leave the shown log as it was.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), inning);
    if (error != std::errc() || end != text.data() + text.size()) {
        BaseDebug::LogError(fmt::format(BoxScoreTexts::InningLabelNoNumber, button.Object().Name(), text));
        return;
    }
    UpdatePlayByPlayLog(inning);
}

// One press is one simulation step, with the labels set before it and the results drawn after. A
// finished game gives only a tip and is not stepped.
void SimDevBattleUI::OnStart() {
    Click();
    if (properties->sim->IsGameOver()) {
        UIUtil::ShowTip(UIUtil::Local(BoxScoreTexts::KeyGameOver));
        return;
    }
    StepUpdateBefore();
    properties->sim->RunStep();
    StepUpdateAfter();
}

void SimDevBattleUI::OnReset() {
    Click();
    // The new game has to be in the properties first, because the calls that follow read the sides
    // and team lines from there.
    properties->ResetGame();
    InitInningData();
    LoadPlayers();
    InitSomeUI();
    InitTeamAtkAndDefInfo();
    InitPlayByPlayLog();
}

void SimDevBattleUI::OnClose() {
    CrashLogManager::Instance().LogButtonTrig(ScreenName, BoxScoreTexts::CloseBtn);
    Click();
    UIController::Instance().HidePanel<SimDevBattleUI>();
}

// Exactly one of the two contents is active afterwards. Nothing is reloaded, so a tab reappears
// with the rows it was last given.
void SimDevBattleUI::ShowTab(bool team) {
    Click();
    teamTabContent->SetActive(team);
    logTabContent->SetActive(!team);
}

}  // namespace Pellagon
