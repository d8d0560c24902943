/*
 * Fills the box score panel from one record and answers its buttons. OnRecord draws the whole
 * screen and reports the match at the end; after that a tab press redraws just the tab lights and
 * the player list. Both of those read isPitcherTab, so it has to be set before they run. The
 * static Rows and ScrollTarget work out the list's contents and opening position from their
 * arguments, without touching a widget. Handlers that run later take their data from the inherited
 * record.
 */
#include "ui/screens/flow/boxscore/LRegularResultUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "career/GameLogic.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/rules/NationalUtil.h"
#include "ui/UIPorts.h"
#include "ui/screens/flow/boxscore/BoxScoreLogo.h"
#include "ui/screens/flow/boxscore/BoxScoreTexts.h"
#include "ui/screens/flow/boxscore/PlayStepUI.h"
#include "ui/screens/flow/boxscore/SimDevBattleUI.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/layout/RectTransformExtensions.h"

namespace Pellagon::LRegular {
namespace {

constexpr std::string_view ScreenName = "LRegularResultUI";
// The duty for which the screen opens on the pitcher tab; any other value opens it on the batter
// tab.
constexpr int PitcherDuty = 1;

std::string Rate(float rate) { return Utility::SafeFormat(UIUtil::Local(BoxScoreTexts::KeyRateFormat), rate); }

// No side has no row: its name stays empty.
std::string SideName(ConfTeamEnum team) {
    return team == ConfTeamEnum::NONE ? std::string() : ConfClubExtensions::FullName(team);
}

}  // namespace

void LRegularResultUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    // Fields given to Add go by a plain name, those given to Bind by a path in the panel. Each tab
    // path is bound twice, once to the Button and once to the DarkLightItem, so both components
    // are expected at the same place.
    fields.Add("windowFX", &LRegularResultUI::windowFX)
        .Add("showItemsNormal", &LRegularResultUI::showItemsNormal)
        .Add("showItemsAfterCluchBall", &LRegularResultUI::showItemsAfterCluchBall)
        .Add("lRegularResultUIScoreItemList", &LRegularResultUI::lRegularResultUIScoreItemList)
        .Add("playersPanelBottomSmall", &LRegularResultUI::playersPanelBottomSmall)
        .Add("playersPanelBottomBig", &LRegularResultUI::playersPanelBottomBig)
        .Bind("nextBtn", &LRegularResultUI::nextBtn)
        .Bind("devPanel", &LRegularResultUI::devPanel)
        .Bind("header/away/awayTeamLogo", &LRegularResultUI::awayTeamLogo)
        .Bind("header/away/awayTeamName", &LRegularResultUI::awayTeamName)
        .Bind("header/away/awayTeamScore", &LRegularResultUI::awayTeamScore)
        .Bind("header/away/awayTeamGP", &LRegularResultUI::awayTeamGP)
        .Bind("header/away/awayOdivObject", &LRegularResultUI::awayOdivObject)
        .Bind("header/home/homeTeamLogo", &LRegularResultUI::homeTeamLogo)
        .Bind("header/home/homeTeamName", &LRegularResultUI::homeTeamName)
        .Bind("header/home/homeTeamScore", &LRegularResultUI::homeTeamScore)
        .Bind("header/home/homeTeamGP", &LRegularResultUI::homeTeamGP)
        .Bind("header/home/homeOdivObject", &LRegularResultUI::homeOdivObject)
        .Bind("innings/inningsAwayTeamLogo", &LRegularResultUI::inningsAwayTeamLogo)
        .Bind("innings/inningsHomeTeamLogo", &LRegularResultUI::inningsHomeTeamLogo)
        .Bind("innings/scoreLayout", &LRegularResultUI::scoreLayout)
        .Bind("innings/scoreTemplate", &LRegularResultUI::lRegularResultUIScoreItemTemplate)
        .Bind("innings/totals/R", &LRegularResultUI::lRegularResultUIRHEItemR)
        .Bind("innings/totals/H", &LRegularResultUI::lRegularResultUIRHEItemH)
        .Bind("innings/totals/E", &LRegularResultUI::lRegularResultUIRHEItemE)
        .Bind("tabs/pitcherTab", &LRegularResultUI::pitcherTab)
        .Bind("tabs/batterTab", &LRegularResultUI::batterTab)
        .Bind("tabs/pitcherTab", &LRegularResultUI::pitcherTabDarkLightItem)
        .Bind("tabs/batterTab", &LRegularResultUI::batterTabDarkLightItem)
        .Bind("playersPanel", &LRegularResultUI::playersPanel)
        .Bind("playersPanel/playerListView", &LRegularResultUI::playerListView)
        .Bind("expPanel/rates/playingTime/value", &LRegularResultUI::playingTimeNumText)
        .Bind("expPanel/rates/performance/value", &LRegularResultUI::performanceScoreNumText)
        .Bind("expPanel/rates/basicExp/value", &LRegularResultUI::basicExpNumText)
        .Bind("expPanel/rates/mvp/value", &LRegularResultUI::mvpNumText)
        .Bind("expPanel/rates/mascots/value", &LRegularResultUI::mascotsNumText)
        .Bind("expPanel/addMascotsButton", &LRegularResultUI::addMascotsButton)
        .Bind("expPanel/rates/total/value", &LRegularResultUI::totalExpNumText)
        .Bind("expPanel/expDotsItem", &LRegularResultUI::expDotsItem)
        .Bind("notPlayPanel", &LRegularResultUI::notPlayPanel)
        .Bind("notPlayPanel/notPlayTipText", &LRegularResultUI::notPlayTipText)
        .Bind("buttons/playStepBtn", &LRegularResultUI::playStepBtn)
        .Bind("buttons/playStepMoreDetailBtn", &LRegularResultUI::playStepMoreDetailBtn);
}

ConfTeamEnum LRegularResultUI::RoleSide(const Data::BattleData* day) {
    // The day's record comes first because it can name a side other than the role's club, such as
    // a national team. A null record, or one that holds NONE, falls back to the role's own team
    // code.
    if (day && day->myBattleClubId != ConfTeamEnum::NONE)
        return day->myBattleClubId;
    return FastLink::RoleMiniData()->TeamCode();
}

void LRegularResultUI::OnRecord(const LRegularResultUIProperties& shown) {
    InitTeamInfo(shown);
    InitInningsPanel(shown);
    // Each new record puts the tab back to the role's own kind, whatever was chosen before.
    // RefreshLight and InitPlayers below depend on this value.
    isPitcherTab = FastLink::RoleMiniData()->duty == PitcherDuty;
    RefreshLight();
    InitPlayers();
    RefreshMyExperience(shown);
    SetEnterAnim(shown);
    InitDebugInfo();
    RefreshButtons();
    // Sent from here and not from a redraw, so switching tabs does not report the match again.
    LogMatch(shown);
}

void LRegularResultUI::InitTeamInfo(const LRegularResultUIProperties& shown) {
    // BattleResult has to be set, as it is read without a test. BattleData may be null; the teams
    // then get the text without win and loss counts.
    const ConfMatchEnum matchId = shown.BattleResult->MatchId();
    BoxScoreLogo::Show(*awayTeamLogo, matchId, shown.AwayTeam);
    BoxScoreLogo::Show(*homeTeamLogo, matchId, shown.HomeTeam);
    awayTeamName->SetText(SideName(shown.AwayTeam));
    homeTeamName->SetText(SideName(shown.HomeTeam));
    awayTeamScore->SetText(fmt::format(BoxScoreTexts::PlainNumber, shown.AwayTeamScore));
    homeTeamScore->SetText(fmt::format(BoxScoreTexts::PlainNumber, shown.HomeTeamScore));
    // The null test has to stay in front, since both later tests read through BattleData.
    const bool leagueRegular = shown.BattleData && NationalUtil::IsLeagueMatch(static_cast<ConfMatchEnum>(shown.BattleData->matchId)) &&
                               shown.BattleData->stage == 1;
    if (leagueRegular) {
        // Wins are passed first and losses second, so the localised format must take them in that
        // order: a team with 10 wins and 5 losses passes 10, then 5.
        const std::string format = UIUtil::Local(BoxScoreTexts::KeyGamesFormat);
        awayTeamGP->SetText(Utility::SafeFormat(format, shown.AwayTeamGPWin, shown.AwayTeamGPLose));
        homeTeamGP->SetText(Utility::SafeFormat(format, shown.HomeTeamGPWin, shown.HomeTeamGPLose));
    } else {
        awayTeamGP->SetText(UIUtil::Local(BoxScoreTexts::KeyGamesNone));
        homeTeamGP->SetText(UIUtil::Local(BoxScoreTexts::KeyGamesNone));
    }
    const ConfTeamEnum side = RoleSide(shown);
    // The mark goes on the side the role does not play for: when the role's side is the away team,
    // the home mark is shown. If the role's side is neither team, both marks stay hidden.
    homeOdivObject->SetActive(shown.IsOutDivision && side == shown.AwayTeam);
    awayOdivObject->SetActive(shown.IsOutDivision && side == shown.HomeTeam);
}

void LRegularResultUI::InitInningsPanel(const LRegularResultUIProperties& shown) {
    const ConfMatchEnum matchId = shown.BattleResult->MatchId();
    // The line score carries its own pair of logos, chosen by the same rule as the header's, so a
    // change of teams has to reach both pairs.
    BoxScoreLogo::Show(*inningsAwayTeamLogo, matchId, shown.AwayTeam);
    BoxScoreLogo::Show(*inningsHomeTeamLogo, matchId, shown.HomeTeam);
    const auto& innings = shown.InningsScoreList;
    if (lRegularResultUIScoreItemList.size() < innings.size()) {
        Platform::GameObject& cell = Object().OwnerScene().Instantiate(lRegularResultUIScoreItemTemplate->Object(),
                                                                      &scoreLayout->Object());
        lRegularResultUIScoreItemList.push_back(cell.GetComponent<LRegularResultUIScoreItem>());
    }
    LRegularResultUIScoreItem::Fill(lRegularResultUIScoreItemList, innings);
    lRegularResultUIRHEItemR->SetData(shown.R);
    lRegularResultUIRHEItemH->SetData(shown.H);
    lRegularResultUIRHEItemE->SetData(shown.E);
}

void LRegularResultUI::RefreshLight() {
    // Both lights come from one flag and are set as opposites, so exactly one tab is lit.
    pitcherTabDarkLightItem->SetLight(isPitcherTab);
    batterTabDarkLightItem->SetLight(!isPitcherTab);
}

// Goes through PlayerList once per team, so players keep the record's order within their team and
// the away block comes first. Both headers are pushed even when a team has no matching line, so
// there are at least two rows. With 2 away and 3 home pitchers the pitcher tab has 7 rows, the
// away header at index 0 and the home header at 3.
std::vector<LRResultItemData> LRegularResultUI::Rows(const LRegularResultUIProperties& shown, bool pitchers,
                                                    int roleId) {
    const LRResultItemType header = pitchers ? LRResultItemType::HeaderPitcher : LRResultItemType::HeaderBatter;
    const ConfMatchEnum matchId = shown.BattleResult->MatchId();
    std::vector<LRResultItemData> rows;
    for (const bool away : {true, false}) {
        rows.push_back(LRResultItemData::Header(away, header, away ? shown.AwayTeam : shown.HomeTeam, matchId));
        for (const PlayerShowInfo& line : shown.PlayerList)
            if (line.IsAwayTeam == away && line.IsPitcher() == pitchers)
                rows.push_back(LRResultItemData::Player(away, line.Id, line.IsMvp, line.Name, line.Position,
                                                        line.IsStarter, line.PitcherScore, line.RateScore,
                                                        line.BatterScore, roleId));
    }
    return rows;
}

int LRegularResultUI::ScrollTarget(const std::vector<LRResultItemData>& rows) {
    const auto mine = std::find_if(rows.begin(), rows.end(), [](const LRResultItemData& row) { return row.IsMine; });
    // The role may have no line in the open tab, for example a batter while the pitchers are
    // shown; the list then opens at the top.
    if (mine == rows.end())
        return 0;
    const int index = static_cast<int>(mine - rows.begin());
    // The test for index 0 comes first because there is no row before it to look at. A role's row
    // at 4 under a header at 3 gives 3, which keeps the header in view; a row at 5 under another
    // player gives 5.
    return index > 0 && rows[static_cast<std::size_t>(index) - 1].IsHeader() ? index - 1 : index;
}

void LRegularResultUI::InitPlayers() {
    // Rebuilt in full from the stored record at each tab change; playerDataList keeps the rows
    // last handed to the list view.
    playerDataList = Rows(*record, isPitcherTab, FastLink::RoleData()->RoleId);
    playerListView->SetRows(playerDataList);
    const int target = ScrollTarget(playerDataList);
    // Ends a movement still running from the old rows, so that it does not work against the scroll
    // that follows.
    playerListView->StopMovement();
    // While the panel is inactive the scroll is put off through ScrollToNextFrame; both branches
    // aim at the same row.
    if (Object().ActiveInHierarchy())
        playerListView->ScrollTo(target);
    else
        playerListView->ScrollToNextFrame(target);
}

void LRegularResultUI::RefreshMyExperience(const LRegularResultUIProperties& shown) {
    playingTimeNumText->SetText(Rate(shown.InGameRate));
    performanceScoreNumText->SetText(Rate(shown.PerformanceRate));
    mvpNumText->SetText(Rate(shown.MvpRate));
    basicExpNumText->SetText(fmt::format(BoxScoreTexts::PlainNumber, shown.BasicExp));
    // The mascot rate and the button for adding mascots take turns: HasMascots shows one and hides
    // the other.
    mascotsNumText->Object().SetActive(shown.HasMascots);
    if (shown.HasMascots)
        mascotsNumText->SetText(Rate(shown.MascotsRate));
    addMascotsButton->Object().SetActive(!shown.HasMascots);
    totalExpNumText->SetText(fmt::format(BoxScoreTexts::PlainNumber, shown.TotalExp));
    // An empty reason means the role played. This one flag decides between the experience dots and
    // the not-played panel and also sets the player list's height, so the three stay in step.
    const bool played = shown.NotPlayReason.empty();
    expDotsItem->Object().SetActive(played);
    notPlayPanel->SetActive(!played);
    // Only the part that is shown gets filled; the hidden one keeps its old contents.
    if (played)
        expDotsItem->SetData(ExpDots, GameLogic::RoleMgr().GetFreeExp(), true);
    else
        notPlayTipText->SetText(shown.NotPlayReason);
    // Small and big describe the panel, not the number: by default small is 593.0699 and big is
    // 295.2324, as a larger bottom inset leaves less height.
    RectTransformExtensions::SetBottom(*playersPanel, played ? playersPanelBottomSmall : playersPanelBottomBig);
}

void LRegularResultUI::SetEnterAnim(const LRegularResultUIProperties& shown) {
    // One flag picks both the items that enter and the dark fade setting, so the two cannot
    // disagree.
    const bool afterDuel = shown.BattleResult->clutchDone;
    windowFX->showItems = afterDuel ? showItemsAfterCluchBall : showItemsNormal;
    windowFX->isNeedJumpDarkFade = afterDuel;
}

void LRegularResultUI::InitDebugInfo() { devPanel->SetActive(false); }

// Buttons to screens the game does not have yet are shown disabled.
void LRegularResultUI::RefreshButtons() {
    // Which of the two screens opens is settled only at the click, by the rounds left at that
    // moment, so both must be available before the button is enabled.
    addMascotsButton->interactable = UIController::CanOpen(std::string(BoxScoreTexts::LuckyBallUI)) &&
                                     UIController::CanOpen(std::string(BoxScoreTexts::LuckyBallWorkingUI));
    // Asks only about the screen. Whether the record holds the game's data is tested at the click,
    // by HasGame.
    playStepBtn->interactable = UIController::CanOpen<PlayStepUI>();
    playStepMoreDetailBtn->interactable = UIController::CanOpen<SimDevBattleUI>();
}

void LRegularResultUI::LogMatch(const LRegularResultUIProperties& shown) {
    const ConfTeamEnum side = RoleSide(shown);
    // A win needs the role's side to be one of the teams and that team to lead. Role's side away
    // at 5 to 3 gives true; a 4 to 4 score, or a side that is neither team, gives false.
    const bool won = (side == shown.AwayTeam && shown.AwayTeamScore > shown.HomeTeamScore) ||
                     (side == shown.HomeTeam && shown.HomeTeamScore > shown.AwayTeamScore);
    UIPorts::ScreenServices.Get()->LogMatch(FastLink::RoleMiniData()->leagueLevel, FastLink::Today().Year(),
                                            shown.NotPlayReason.empty(), won);
}

void LRegularResultUI::AddListeners() {
    // The handles are kept because RemoveListeners needs them to take off these very handlers. The
    // lambdas capture this, so they must be gone before the panel is.
    next_ = nextBtn->onClick.Add([this] { OnNextBtnClick(); });
    pitcherTab_ = pitcherTab->onClick.Add([this] { OnTabClick(true); });
    batterTab_ = batterTab->onClick.Add([this] { OnTabClick(false); });
    addMascots_ = addMascotsButton->onClick.Add([this] { OnClickAddMascotsButton(); });
    playStep_ = playStepBtn->onClick.Add([this] { OnClickPlayStepButton(); });
    detail_ = playStepMoreDetailBtn->onClick.Add([this] { OnClickPlayStepMoreDetailButton(); });
}

void LRegularResultUI::RemoveListeners() {
    // Mirrors AddListeners: a button added there needs its line here, or its old handler would
    // stay and run a second time after the next AddListeners.
    nextBtn->onClick.Remove(next_);
    pitcherTab->onClick.Remove(pitcherTab_);
    batterTab->onClick.Remove(batterTab_);
    addMascotsButton->onClick.Remove(addMascots_);
    playStepBtn->onClick.Remove(playStep_);
    playStepMoreDetailBtn->onClick.Remove(detail_);
}

void LRegularResultUI::Pressed(std::string_view button) {
    CrashLogManager::Instance().LogButtonTrig(ScreenName, button);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
}

void LRegularResultUI::OnNextBtnClick() {
    // A refused tap stops here, before the breadcrumb, the sound and Leave.
    if (!TakeTap())
        return;
    Pressed(BoxScoreTexts::NextBtn);
    Leave();
}

void LRegularResultUI::OnTabClick(bool pitchers) {
    Pressed(pitchers ? BoxScoreTexts::PitcherTab : BoxScoreTexts::BatterTab);
    // A press on the open tab is still recorded, but nothing is redrawn, so the list keeps its
    // scroll position.
    if (pitchers == isPitcherTab)
        return;
    isPitcherTab = pitchers;
    RefreshLight();
    InitPlayers();
}

void LRegularResultUI::OnClickAddMascotsButton() {
    Pressed(BoxScoreTexts::AddMascotsBtn);
    const auto role = FastLink::RoleData();
    // A missing role counts as having no rounds left. With LeftRounds at 3 the working screen
    // opens, with 0 the other one.
    const bool working = role && role->cheerleaderData.LeftRounds > 0;
    UIController::Instance().OpenPanel(
        std::string(working ? BoxScoreTexts::LuckyBallWorkingUI : BoxScoreTexts::LuckyBallUI));
}

bool LRegularResultUI::HasGame(std::string_view button) const {
    // Both parts are tested together because each of the two screens is handed both; having just
    // one of them opens nothing.
    if (record->Simulator && record->BattleData)
        return true;
    BaseDebug::LogError(fmt::format(BoxScoreTexts::ButtonWithoutGame, button));
    return false;
}

void LRegularResultUI::OnClickPlayStepButton() {
    Pressed(BoxScoreTexts::PlayStepBtn);
    // The press is recorded before this test, so the breadcrumb comes ahead of the error that
    // HasGame may log.
    if (HasGame(BoxScoreTexts::PlayStepBtn))
        UIController::Instance().ShowPanel<PlayStepUI>(
            std::make_shared<PlayStepUIProperties>(record->Simulator, record->BattleData));
}

void LRegularResultUI::OnClickPlayStepMoreDetailButton() {
    Pressed(BoxScoreTexts::PlayStepMoreDetailBtn);
    if (HasGame(BoxScoreTexts::PlayStepMoreDetailBtn))
        UIController::Instance().ShowPanel<SimDevBattleUI>(
            std::make_shared<SimDevBattleUIProperties>(0, record->Simulator, record->BattleData));
}

}  // namespace Pellagon::LRegular
