/*
 * Fills the club tab in two stages. InitDto first gathers club, lineup and schedule data from the
 * config tables and the role's save into the clubUIDto held by DtoManager; the three Refresh
 * methods then copy it into the widgets and hide lines that have nothing to show. Both stages run
 * whenever properties are set, and the gathering stage needs a loaded role. The button handlers
 * log the tap, play a sound and open another panel or a tip.
 */
#include "ui/screens/career/club/ClubUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "career/DtoManager.h"
#include "career/GameLogic.h"
#include "career/IGameManager.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/records/ConfClubTarget.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfMatch.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/config/records/ConfTeamCoach.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "sim/PlayerRating.h"
#include "sim/SimHelper.h"
#include "state/ClubData.h"
#include "state/ClubRankData.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "career/IAbilityManager.h"
#include "state/MatchBase.h"
#include "state/MatchData.h"
#include "state/MatchSchedule.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/TeamData.h"
#include "state/TeamWinData.h"
#include "state/rules/GameUtil.h"
#include "state/rules/SeasonUtil.h"
#include "state/rules/TeamUtil.h"
#include "ui/screens/career/club/ClubRankUI.h"
#include "ui/screens/career/club/ClubScreenTexts.h"
#include "ui/screens/career/club/rows/ClubLineupItem.h"
#include "ui/screens/career/club/rows/ClubScheduleItem.h"
#include "ui/screens/flow/hub/MoreScheduleUI.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {
namespace {

namespace T = ClubScreenTexts;
using Sim::Position;

// The order of the lineup rows on screen. The pitcher is listed as P, not SP, because
// GetBestPlayersByPosition files the best starter under P.
constexpr std::array<Position, 10> LineupOrder = {Position::P,  Position::C,  Position::_1B, Position::_2B, Position::SS,
                                                 Position::_3B, Position::LF, Position::CF,  Position::RF,  Position::DH};
constexpr int RegularStage = static_cast<int>(MatchStage::REGULAR);

// True for an empty string as well. The unsigned char parameter matters: isspace is undefined for
// negative values, which bytes of non-ASCII text can be where char is signed.
bool Blank(const std::string& text) { return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }); }

// The score of the club's line in the competition for that schedule; none without one.
std::optional<int> ScoreOf(const MatchBase* match, ConfTeamEnum club, int scheduleId) {
    if (match == nullptr)
        return std::nullopt;
    std::shared_ptr<TeamData> line = match->GetTeamData(EnumValue(club));
    // A club may have no line in this competition, or a line without this schedule; both end as no
    // score, not as 0.
    auto unit = line ? line->GetScheduleUnit(scheduleId) : nullptr;
    return unit ? std::optional<int>(unit->Score) : std::nullopt;
}

}  // namespace

void ClubUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("safeArea/scrollView", &ClubUI::scrollView)
        .Bind("safeArea/scrollView/Viewport/content/teamBox/clubIconImage", &ClubUI::clubIconImage)
        .Bind("safeArea/scrollView/Viewport/content/teamBox/clubNameLine/clubNameText", &ClubUI::clubNameText)
        .Bind("safeArea/scrollView/Viewport/content/teamBox/leagueLine/leagueText", &ClubUI::leagueText)
        .Bind("safeArea/scrollView/Viewport/content/teamBox/rankBox/rankLines/divisionLine/divisionNameText", &ClubUI::divisionNameText)
        .Bind("safeArea/scrollView/Viewport/content/teamBox/rankBox/rankLines/divisionLine/rank/divisionRankText", &ClubUI::divisionRankText)
        .Bind("safeArea/scrollView/Viewport/content/teamBox/rankBox/rankLines/gBLine/gBNumText", &ClubUI::gBNumText)
        .Bind("safeArea/scrollView/Viewport/content/teamBox/winLoseLine/winLoseText", &ClubUI::winLoseText)
        .Bind("safeArea/scrollView/Viewport/content/teamBox/targetLine/leagueTargetText", &ClubUI::leagueTargetText)
        .Bind("safeArea/scrollView/Viewport/content/teamBox/targetLine/leagueTargetCompleteImg", &ClubUI::leagueTargetCompleteImg)
        .Bind("safeArea/scrollView/Viewport/content/lineupBox/coachLine/coachNameText", &ClubUI::coachNameText)
        .Bind("safeArea/scrollView/Viewport/content/schedulePanel", &ClubUI::schedulePanel)
        .Bind("safeArea/scrollView/Viewport/content/schedulePanel/myScheduleLayout", &ClubUI::myScheduleLayout)
        .Bind("safeArea/scrollView/Viewport/content/schedulePanel/emptySchedulePanel", &ClubUI::emptySchedulePanel)
        .Bind("safeArea/scrollView/Viewport/content/teamBox/rankBox/rankLines/divisionLine/leagueRankButton", &ClubUI::leagueRankButton)
        .Bind("safeArea/scrollView/Viewport/content/lineupBox/teamDetailButton", &ClubUI::teamDetailButton)
        .Bind("safeArea/scrollView/Viewport/content/schedulePanel/moreScheduleButton", &ClubUI::moreScheduleButton)
        .Add("clubLineupItemList", &ClubUI::clubLineupItemList)
        .Add("clubScheduleItemList", &ClubUI::clubScheduleItemList);
}

void ClubUI::OnPropertiesSet() {
    // Comes first because the Refresh methods read the dto and seasonRunning_ that it writes.
    InitDto();
    RefreshTeamInfo();
    RefreshLineup();
    RefreshSchedule();
    // A normalized position of 1 is the top, so the tab opens there and not where it was last
    // left.
    scrollView->SetVerticalNormalizedPosition(1);
}

void ClubUI::AddListeners() {
    rank_ = leagueRankButton->onClick.Add([this] { OnClickLeagueRankButton(); });
    detail_ = teamDetailButton->onClick.Add([this] { OnClickTeamDetailButton(); });
    more_ = moreScheduleButton->onClick.Add([this] { OnClickMoreScheduleButton(); });
}

void ClubUI::RemoveListeners() {
    leagueRankButton->onClick.Remove(rank_);
    teamDetailButton->onClick.Remove(detail_);
    moreScheduleButton->onClick.Remove(more_);
}

void ClubUI::InitDto() {
    DTOs::ClubUIDto& dto = DtoManager::Instance().clubUIDto;
    InitClubBaseInfo(dto);
    // The number of row widgets caps the lineup, so the dto doesn't hold more players than can be
    // shown.
    InitLineupData(dto, clubLineupItemList.size());
    seasonRunning_ = InitScheduleData(dto);
}

void ClubUI::InitClubBaseInfo(DTOs::ClubUIDto& dto) {
    // Dereferenced without a check, so the tab may only be opened once a role is loaded.
    const Data::RoleMiniData& summary = *FastLink::RoleMiniData();
    Data::RoleData& role = *FastLink::RoleData();
    ConfigManger& config = ConfigManger::Instance();
    const ConfMatchEnum league = summary.leagueLevel;
    const int year = FastLink::Today().Year();

    auto match = config.GetConfMatchById(league);
    std::string divisionName;
    if (auto division = config.GetConfMatchDivisionById(summary.Division())) {
        divisionName = division->Name;
        // Only the top league's clubs stand in groups.
        if (summary.Group() != 0)
            divisionName += std::string(T::DivisionGroupSeparator) + TeamUtil::GetTeamGroupName(summary.clubId);
    }
    auto wins = GameLogic::GameMgr().FindTeamWinData(league, year, summary.clubId);
    // The default text stays unless both the club's save data and the config row of its TargetId
    // are found.
    std::string target = UIUtil::Local(T::KeyNoTarget);
    if (const Data::ClubData* club = role.GetClubData(summary.clubId))
        if (auto row = config.GetConfClubTargetById(club->TargetId))
            target = row->Goal();
    const Data::ClubRankData* rank = FastLink::GameData()->GetClubRank(league, summary.clubId);
    // Gaps are filled with values that RefreshTeamInfo can handle: no competition or no rank
    // becomes an empty string, which hides its line, and no win record becomes 0 wins and 0
    // losses.
    dto.SetClubData(summary.TeamCode(), match ? match->Name() : std::string(), std::move(divisionName),
                    rank ? std::to_string(rank->Rank) : std::string(), GameLogic::GameMgr().GetTeamGB(league, year, summary.clubId),
                    wins ? wins->Wins : 0, wins ? wins->Losses : 0, std::move(target));
}

// Keeps one player per position in a single pass over the team's config rows. A player competes
// only at the position written in Pos, with the rating for that position.
ClubUI::BestPlayers ClubUI::GetBestPlayersByPosition(ConfTeamEnum team) {
    BestPlayers best;
    for (const ConfRow<ConfPlayer>& player : ConfigManger::Instance().GetConfPlayerListByTeam(team)) {
        const Position pos = Sim::SimHelper::Str2Pos(player->Pos);
        Sim::PlayerRating rating;
        rating.InitFromConfPlayer(*player, false);
        // A position that can't be read, or one the player has no rating for, leaves him out of
        // the lineup.
        if (pos == Position::None || !rating.ContainsKey(pos))
            continue;
        const float ovr = rating.Item(pos);
        auto* held = best.Find(pos);
        if (held == nullptr)
            best.Set(pos, {ovr, player->Id});
        else if (ovr > held->first)
            *held = {ovr, player->Id};
    }
    if (const auto* starter = best.Find(Position::SP)) {
        // Copied out first, because Set and erase change the container that starter points into.
        // The best SP thus takes over the P entry, and SP itself disappears.
        const auto kept = *starter;
        best.Set(Position::P, kept);
        best.erase(Position::SP);
    }
    return best;
}

// Must run after GetBestPlayersByPosition, since it replaces whoever holds the role's position,
// even a player with a higher rating.
void ClubUI::InsertMyPlayerToLineup(BestPlayers& players) {
    const Data::RoleMiniData& summary = *FastLink::RoleMiniData();
    Sim::PlayerRating rating;
    rating.InitFromBattleAbility(GameLogic::AbilityMgr().ConvertMyBattleAblity());
    // A pitcher is filed under P, the entry the best starter was moved to, so the role takes the
    // starter's row instead of adding a second pitcher.
    const Position pos = summary.duty == EnumValue(PlayerDuty::PITCHER) ? Position::P : summary.Position();
    if (pos == Position::None || !rating.ContainsKey(pos))
        return;
    players.Set(pos, {rating.Item(pos), summary.roleId});
}

void ClubUI::InitLineupData(DTOs::ClubUIDto& dto, std::size_t rows) {
    std::string coachName;
    // A coachId of 0 means no coach and is passed over silently; any other id without a config row
    // is logged. In both cases the name stays empty and RefreshLineup hides the line.
    if (ConfRow<ConfTeamCoach> coach = GameUtil::GetMyCoach())
        coachName = coach->Name;
    else if (const int id = FastLink::RoleData()->coachId; id != 0)
        BaseDebug::LogError(fmt::format(T::CoachWithoutRow, id));
    BestPlayers players = GetBestPlayersByPosition(FastLink::RoleMiniData()->TeamCode());
    InsertMyPlayerToLineup(players);
    std::vector<DTOs::ClubLineupItemDto> lineup;
    for (Position pos : LineupOrder) {
        // Rows are filled in LineupOrder, so a short list loses its tail: with nine widgets and
        // all ten positions held, DH is left out.
        if (lineup.size() >= rows)
            break;
        // A position nobody holds takes no row, and the later ones move up. The cast drops the
        // fraction, so 88.9 is shown as 88.
        if (const auto* entry = players.Find(pos))
            lineup.emplace_back().SetLineupItemData(pos, static_cast<int>(entry->first), false);
    }
    dto.SetLineupData(std::move(coachName), std::move(lineup));
}

// Builds the club's regular-season games from the config calendar, writes the scores of finished
// ones over them and keeps a short window around today. The return value tells whether the role's
// division has a stored season, which RefreshSchedule uses to choose its panel.
bool ClubUI::InitScheduleData(DTOs::ClubUIDto& dto) {
    const Data::RoleMiniData& summary = *FastLink::RoleMiniData();
    const ConfMatchEnum league = summary.leagueLevel;
    const Date start = SeasonUtil::GetSeasonMatchStartDate(MatchStage::REGULAR);
    ScheduleDict dict = BuildScheduleDict(ConfigManger::Instance().GetConfSchedulesByMatchId(EnumValue(league), RegularStage),
                                          league, summary.Division(), summary.clubId, start);
    const bool running = UpdateFinishedMatches(dict, league, summary.Division(), summary.clubId);
    std::vector<DTOs::ClubScheduleItemDto> all;
    // The entries are moved out, so dict holds only emptied games from here on.
    for (auto& [id, game] : dict)
        all.push_back(std::move(game));
    dto.SetScheduleData(SelectRecentMatches(std::move(all), FastLink::Today()));
    return running;
}

ClubUI::ScheduleDict ClubUI::BuildScheduleDict(const ConfRows<ConfSchedule>& rows, ConfMatchEnum league, int division,
                                               int clubId, const Date& startDate) {
    ScheduleDict dict;
    for (const ConfRow<ConfSchedule>& row : rows) {
        // Rows without matchups, and rounds in which GetTeamPairWithMe finds no game for the club,
        // add nothing to the calendar.
        if (!row->RoundMatchups)
            continue;
        const auto [away, home, outOfRegion] = TeamUtil::GetTeamPairWithMe(league, division, *row->RoundMatchups, clubId);
        if (away == ConfTeamEnum::NONE)
            continue;
        // emplace keeps the first entry for an id, and made is false for a repeat, so a duplicate
        // row can't overwrite the game already stored.
        auto [at, made] = dict.emplace(row->Id, DTOs::ClubScheduleItemDto(row->Id));
        // DaySinceStart counts from zero: 0 is the start date itself and 10 is ten days later.
        if (made)
            at->second.SetScheduleDataNotPlay(outOfRegion, startDate.AddDays(row->DaySinceStart), away, home);
    }
    return dict;
}

// Adds results to games already in the dict and creates none. False means the division has no
// stored season; true says only that there is one, even if no game has ended.
bool ClubUI::UpdateFinishedMatches(ScheduleDict& dict, ConfMatchEnum league, int division, int) {
    const Data::MatchData& matches = FastLink::RoleData()->matchData();
    std::shared_ptr<MatchBase> season = matches.GetDivisionMatch(league, RegularStage, division);
    if (!season)
        return false;
    for (const auto& schedule : season->_schedules) {
        if (schedule->state != MatchScheduleState::END)
            continue;
        auto game = dict.find(schedule->scheduleId);
        // A division's season also holds games between other clubs; BuildScheduleDict didn't enter
        // those, so they are skipped here.
        if (game == dict.end())
            continue;
        DTOs::ClubScheduleItemDto& dto = game->second;
        std::optional<int> away = ScoreOf(season.get(), dto.AwayTeamCode, dto.ScheduleId);
        std::optional<int> home = ScoreOf(season.get(), dto.HomeTeamCode, dto.ScheduleId);
        if (!home)  // an opponent of another division keeps its line in its own division's season
            home = ScoreOf(matches.GetDivisionMatch(league, RegularStage, ConfClubExtensions::Division(dto.HomeTeamCode)).get(),
                           dto.HomeTeamCode, dto.ScheduleId);
        // A game needs both scores to count as played; with one missing it keeps the not-played
        // state from BuildScheduleDict.
        if (away && home)
            dto.SetScore(*away, *home);
    }
    return true;
}

// Picks a run of consecutive games around today. With more than three still to come it starts at
// the latest past game, if there is one; with fewer it reaches further back to fill the window.
std::vector<DTOs::ClubScheduleItemDto> ClubUI::SelectRecentMatches(std::vector<DTOs::ClubScheduleItemDto> all,
                                                                   const Date& today) {
    // The split below depends on this order: find_if returns the first later game, and everything
    // before it counts as past. A game dated today is on the past side.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.Date < b.Date; });
    const auto firstFuture = std::find_if(all.begin(), all.end(), [&](const auto& game) { return game.Date > today; });
    const std::size_t past = std::size_t(firstFuture - all.begin());
    const std::size_t future = all.size() - past;
    std::size_t from = 0;
    std::size_t count = 0;
    if (future > 3) {
        // With 10 past and 5 future games the window starts at index 9. ShownGames has to be 3 or
        // 4: with no past game and four future ones a larger value would run off the end, and a
        // smaller one would wrap the unsigned subtraction below.
        from = past > 0 ? past - 1 : past;
        count = ShownGames;
    } else {
        // With 10 past games, 2 future ones and a ShownGames of 4, two past games are shown, from
        // index 8. The min covers the start of a season, when there are fewer past games than free
        // places.
        const std::size_t pastShown = std::min(past, ShownGames - future);
        from = past - pastShown;
        count = pastShown + future;
    }
    return {all.begin() + std::ptrdiff_t(from), all.begin() + std::ptrdiff_t(from + count)};
}

// Switches the text's parent, so the label and other widgets on the same line go with it. Each
// text passed in must therefore sit directly under its own line object.
void ClubUI::ShowLine(Platform::UI::Text& text, bool shown) { text.Object().Parent()->SetActive(shown); }

void ClubUI::RefreshTeamInfo() {
    const DTOs::ClubUIDto& dto = DtoManager::Instance().clubUIDto;
    clubIconImage->SetSprite(TeamUtil::GetTeamLogo(dto.TeamCode).name);
    if (auto row = ConfClubExtensions::Config(dto.TeamCode))
        clubNameText->SetText(row->FullName);
    else {
        // The text is cleared as well as the error logged, so the name of a club shown earlier
        // can't remain.
        BaseDebug::LogError(fmt::format(T::ClubWithoutRow, EnumValue(dto.TeamCode)));
        clubNameText->SetText({});
    }
    ShowLine(*leagueText, !Blank(dto.League));
    leagueText->SetText(dto.League);
    // Needs both the name and the rank. The button to the full standings follows the same
    // condition, as it stands on that line.
    const bool division = !Blank(dto.DivisionName) && !dto.DivisionRank.empty();
    ShowLine(*divisionNameText, division);
    leagueRankButton->Object().SetActive(division);
    divisionNameText->SetText(dto.DivisionName);
    divisionRankText->SetText(dto.DivisionRank);
    // A leader, or a club level with it, has 0 games behind and shows no such line.
    const bool behind = dto.GBNum > 0;
    ShowLine(*gBNumText, behind);
    gBNumText->SetText(Utility::SafeFormat(T::GamesBehindFormat, dto.GBNum));
    // Three parents up from the text are divisionLine, rankLines and rankBox. The whole box goes
    // when neither of its lines is shown, so no empty frame is left.
    divisionNameText->Object().Parent()->Parent()->Parent()->SetActive(division || behind);
    // A club without a win record was given 0 and 0 in InitClubBaseInfo, so it still shows this
    // line.
    ShowLine(*winLoseText, dto.Win >= 0 && dto.Lose >= 0);
    winLoseText->SetText(Utility::SafeFormat(UIUtil::Local(T::KeyWinLose), dto.Win, dto.Lose));
    ShowLine(*leagueTargetText, !Blank(dto.LeagueTarget));
    leagueTargetText->SetText(dto.LeagueTarget);
    // Completion isn't part of the dto; it is read from the role's save each time the tab is
    // refreshed.
    const Data::ClubData* club = FastLink::RoleData()->GetClubData(EnumValue(dto.TeamCode));
    leagueTargetCompleteImg->SetActive(club != nullptr && club->TargetCompleted);
}

void ClubUI::RefreshLineup() {
    const DTOs::ClubUIDto& dto = DtoManager::Instance().clubUIDto;
    const bool coach = !Blank(dto.CoachName);
    ShowLine(*coachNameText, coach);
    coachNameText->SetText(dto.CoachName);
    const auto& lineup = dto.ClubLineupItemDtoList();
    // The first row's parent holds the whole list, so it is switched once for all rows. The check
    // keeps front() off an empty widget list.
    if (!clubLineupItemList.empty())
        clubLineupItemList.front()->Object().Parent()->SetActive(!lineup.empty());
    teamDetailButton->Object().SetActive(!lineup.empty());
    for (std::size_t i = 0; i < clubLineupItemList.size(); ++i) {
        // The widgets are reused between refreshes, so those past the end of the lineup have to be
        // hidden explicitly.
        clubLineupItemList[i]->Object().SetActive(i < lineup.size());
        if (i < lineup.size())
            clubLineupItemList[i]->SetData(lineup[i]);
    }
    // Two parents up from the coach's name is lineupBox, which stays as long as it has a coach or
    // at least one player to show.
    coachNameText->Object().Parent()->Parent()->SetActive(coach || !lineup.empty());
}

void ClubUI::RefreshSchedule() {
    // Exactly one of the two panels is active. The choice follows the stored season, not the
    // number of games, because the calendar yields games even before a season exists.
    myScheduleLayout->SetActive(seasonRunning_);
    emptySchedulePanel->SetActive(!seasonRunning_);
    const auto& games = DtoManager::Instance().clubUIDto.ClubScheduleItemDtoList();
    if (games.empty())
        return;
    for (std::size_t i = 0; i < clubScheduleItemList.size(); ++i) {
        clubScheduleItemList[i]->Object().SetActive(i < games.size());
        if (i < games.size())
            clubScheduleItemList[i]->SetData(games[i]);
    }
}

// Shared by the three button handlers, which call it before they open anything, so the tap is
// logged first.
void ClubUI::Tap(std::string_view button) {
    CrashLogManager::Instance().LogButtonTrig(T::ClubUIName, button);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
}

void ClubUI::OnClickLeagueRankButton() {
    Tap(T::LeagueRankButtonName);
    // FromRole takes a new copy of the standings on each tap, so the panel shows them as they are
    // at that moment.
    UIController::Instance().ShowPanel<ClubRankUI>(ClubRankUIProperties::FromRole());
}

void ClubUI::OnClickTeamDetailButton() {
    Tap(T::TeamDetailButtonName);
    UIUtil::ShowTip(T::TeamDetailTip);
}

void ClubUI::OnClickMoreScheduleButton() {
    Tap(T::MoreScheduleButtonName);
    UIController::Instance().ShowPanel<MoreScheduleUI>();
}

}  // namespace Pellagon
