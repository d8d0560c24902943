/*
 * Carries a league season from its start to its end and records the effects on the role, the
 * honours, the messages and the day's results. SeasonStart and SeasonEnd branch on the stage, and
 * a stage that is neither regular nor playoff gets no season work. EndFinishedPlayoffs feeds
 * finished playoffs into SeasonEnd, while the end of a MiPB regular season also passes through
 * SeasonHalfEnd, whose stored date HasHalfRegularEnd later reads. That date map is the state kept
 * here, guarded by the mutex; the rest lives in the loaded role.
 */
#include "career/SeasonManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "career/CareerTexts.h"
#include "career/MessageFactory.h"
#include "career/MessageManager.h"
#include "career/results/RegularMatchEndResult.h"
#include "career/results/SeasonPersonResult.h"
#include "competitions/BattleManager.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/ConfAchvTriggerEnum.h"
#include "foundation/config/records/ConfMatch.h"
#include "foundation/core/ActionManager.h"
#include "foundation/util/RandUtil.h"
#include "state/DayEventResults.h"
#include "state/FastLink.h"
#include "state/LoadedRole.h"
#include "state/PlayoffMatch.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniData.h"
#include "state/RoleStatData.h"
#include "state/TeamData.h"

namespace Pellagon {
namespace {

constexpr int PromotedPerCompetition = 4;
constexpr int HalfTopTeamsPerCall = 2;
constexpr int OpeningDayChanceFirst = 100;
constexpr int OpeningDayChanceAgain = 60;
constexpr int ChanceDraws = 100;

constexpr LoadedRole Loaded{"SeasonManager"};

void AddResult(std::shared_ptr<EventResult> result) {
    if (auto results = FastLink::Result())
        results->SafeAdd(std::move(result));
}

// A league without a configuration row throws, which in StartPlayoffs happens before the match is
// created and so leaves no half-made playoff.
std::string LeagueShortName(ConfMatchEnum matchId) {
    ConfRow<ConfMatch> row = ConfigManger::Instance().GetConfMatchById(matchId);
    if (!row)
        throw std::runtime_error(fmt::format(CareerTexts::SeasonLeagueMissing, EnumValue(matchId)));
    return row->ShortName;
}

// Most wins first; equal wins keep the standings order.
std::vector<TeamRankData> SortedByWins(std::vector<TeamRankData> rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Wins > b.Wins; });
    return rows;
}

std::vector<TeamRankData> LeagueStandings() { return SortedByWins(Battle::BattleManager::Instance().GetTeamRankDatas()); }

bool Includes(const TeamVs& pairing, ConfTeamEnum club) { return pairing.AwayTeam == club || pairing.HomeTeam == club; }

bool IsLeague(ConfMatchEnum matchId) {
    return matchId == ConfMatchEnum::CLB || matchId == ConfMatchEnum::MiPB || matchId == ConfMatchEnum::MPB;
}

}  // namespace

void GameLogic::SeasonManager::SeasonStart(Date nowDate, ConfMatchEnum matchId, MatchStage stage) {
    MessageManager::Instance().ClearWorldMessage();
    if (stage == MatchStage::PLAYOFF)
        StartPlayoffs(nowDate, matchId);
    else if (stage == MatchStage::REGULAR)
        StartRegularSeason(nowDate, matchId);
}

void GameLogic::SeasonManager::StartPlayoffs(Date nowDate, ConfMatchEnum matchId) {
    MessageFactory::CreateSeasonStartMessage(MatchStage::PLAYOFF, LeagueShortName(matchId));
    Loaded.Role("SeasonStart").matchData().CreatePlayoffMatch(matchId).back()->StartSeason(nowDate);
    ActionManager::Post(ActionManager::Main::RefreshMainUI);
}

void GameLogic::SeasonManager::StartRegularSeason(Date nowDate, ConfMatchEnum matchId) {
    Data::RoleData& role = Loaded.Role("SeasonStart");
    const Data::RoleMiniData& summary = Loaded.Summary("SeasonStart");
    // The league's old matches go before the new ones are created; clearing afterwards would
    // remove the season just set up.
    role.matchData().ClearMatches(matchId);
    for (const auto& [type, ability] : role._abilityDic)
        role.SetSeasonBeginAbilityLevel(type, ability.Level);
    for (const std::shared_ptr<MatchBase>& match : role.matchData().CreateRegularMatchs(matchId)) {
        match->StartSeason(nowDate);
        if (!match->IsMyDivisionMatch())
            continue;
        MessageFactory::CreateSeasonStartMessage(MatchStage::REGULAR, LeagueShortName(matchId));
        SetTeamsForOpeningDay(match->GetBattleTeams(*match->FirstSchedule()));
    }
    role.UpdateMyRegularLeagueRank(0);
    GameLogic::HonorMgr().EnterLeague(matchId, MatchStage::REGULAR, static_cast<ConfDivisionEnum>(summary.Division()),
                                      true);
    role.SetClubKeepStay(summary.clubId, 0);
}

// The role's own first game is likely the opening day, certainly the first time; otherwise any
// pairing but the last one may be.
void GameLogic::SeasonManager::SetTeamsForOpeningDay(const std::vector<TeamVs>& teams) {
    if (teams.empty())
        return;
    Data::RoleData& role = Loaded.Role("SetTeamsForOpeningDay");
    ConfTeamEnum club = Loaded.Summary("SetTeamsForOpeningDay").TeamCode();
    // A draw lies between 0 and 99, so a chance of 100 passes every time and 60 passes for 0 to
    // 59. A club that is in none of the pairings goes on to the free draw whatever the number.
    int chance = role.OpeningDayCount == 0 ? OpeningDayChanceFirst : OpeningDayChanceAgain;
    auto mine = std::find_if(teams.begin(), teams.end(), [&](const TeamVs& pairing) { return Includes(pairing, club); });
    if (RandUtil::Range(0, ChanceDraws) < chance && mine != teams.end()) {
        role.SetOpeningDayMatchup(mine->AwayTeam, mine->HomeTeam);
        return;
    }
    // The upper bound is not drawn: with 15 pairings candidates is 14 and the index runs from 0 to
    // 13. The floor of 1 keeps a single pairing drawable, as index 0.
    int candidates = std::max(1, static_cast<int>(teams.size()) - 1);
    const TeamVs& drawn = teams[static_cast<std::size_t>(RandUtil::Range(0, candidates))];
    if (Includes(drawn, club))
        role.AddOpeningDayCount(1);
    role.SetOpeningDayMatchup(drawn.AwayTeam, drawn.HomeTeam);
}

// Other stages return before the null test, so a missing match is an error for a regular season or
// a playoff alone. The match is ended first, and the work of its stage follows.
void GameLogic::SeasonManager::SeasonEnd(std::shared_ptr<MatchBase> match, ConfMatchEnum matchId, MatchStage stage,
                                         int matchDivision, Date date) {
    if (stage != MatchStage::REGULAR && stage != MatchStage::PLAYOFF)
        return;
    if (!match)
        throw std::invalid_argument(fmt::format(CareerTexts::SeasonEndWithoutMatch, EnumValue(matchId), static_cast<int>(stage)));
    match->EndSeason();
    if (stage == MatchStage::REGULAR)
        EndRegularSeason(matchId, matchDivision, date);
    else
        EndPlayoffs(*match, matchId, stage);
}

void GameLogic::SeasonManager::EndRegularSeason(ConfMatchEnum matchId, int matchDivision, Date date) {
    bool myDivision = matchDivision == Loaded.Summary("SeasonEnd").Division();
    if (myDivision)
        GameLogic::ClubMgr().CheckCompleteRegularEnd();
    // The half-season end is taken for every MiPB division, so it stands before the return below,
    // which lets through the role's own division alone. When the role plays there, two standings
    // results are added: the half-season one with true and the one below with false.
    if (matchId == ConfMatchEnum::MiPB)
        SeasonHalfEnd(ConfMatchEnum::MiPB, matchDivision, date);
    if (!myDivision || !IsLeague(matchId))
        return;
    AddResult(std::make_shared<RegularMatchEndResult>(matchId, date, LeagueStandings(), false));
    AddResult(std::make_shared<SeasonPersonResult>());
}

void GameLogic::SeasonManager::EndPlayoffs(const MatchBase& match, ConfMatchEnum matchId, MatchStage stage) {
    Data::RoleData& role = Loaded.Role("SeasonEnd");
    const Data::RoleMiniData& summary = Loaded.Summary("SeasonEnd");
    ConfTeamEnum club = summary.TeamCode();
    GameLogic::ClubMgr().CheckCompletePlayoffEnd();
    MessageFactory::CreateSeasonEndMessage(LeagueShortName(matchId), stage);
    IHonorManager& honours = GameLogic::HonorMgr();
    if (const auto* playoff = dynamic_cast<const PlayoffMatch*>(&match)) {
        // A null champion counts as another club's, so no honour follows.
        auto isMine = [&](const std::shared_ptr<TeamData>& team) { return team && team->TeamCode() == club; };
        if (isMine(playoff->GetFinalChampion()))
            honours.GetFinalChampion(matchId, stage);
        if (matchId == ConfMatchEnum::MPB) {
            // Either of the pair may be the role's club; the honour is filed under the role's own
            // division, not by the place in the pair.
            auto [first, second] = playoff->GetDivChampion();
            if (isMine(first) || isMine(second))
                honours.GetDivChampion(ConfMatchEnum::MPB, static_cast<ConfDivisionEnum>(summary.Division()));
        }
    }
    // Taken as a copy and used before ClearDataWhenSeasonEnd, so the honours are judged on the
    // figures of the season that is closing.
    const Data::RoleStatData season = summary.GetStatData(role.today.Year());
    honours.GetSeasonRunKing(season.Runs());
    // Once a season, at its close, and only for a winning record: a game's win only counts
    // towards it, and no league keeps other pitchers' wins to rank the role against.
    if (season.WinCount() > season.LoseCount())
        honours.GetSeasonWKing();
    role.ClearDataWhenSeasonEnd();
    Data::RoleDataExtensions::MarkDirty(role);
    // The stay is updated before its count is read, so the achievement gets the count as it stands
    // after this season.
    role.SetClubKeepStay(summary.clubId, 1);
    GameLogic::AchvMgr().UpdateProgress(ConfAchvTriggerEnum::KEEP_CLUB_SEASON, role.GetClubKeepStayCount(summary.clubId),
                                        true);
}

void GameLogic::SeasonManager::SeasonHalfEnd(ConfMatchEnum matchId, int matchDivision, Date date) {
    {
        std::lock_guard lock(mutex_);
        // The first date is kept for a league; another division ending later leaves it unchanged.
        // The lock covers the map and is released before the role and the standings are read.
        if (!halfRegularEndDateDict.Find(matchId))
            halfRegularEndDateDict.Set(matchId, date);
    }
    Data::RoleData& role = Loaded.Role("SeasonHalfEnd");
    std::vector<TeamRankData> standings = LeagueStandings();
    int appended = 0;
    for (const TeamRankData& row : standings) {
        if (appended == HalfTopTeamsPerCall)
            break;
        // A team that AddHalfRegularTopTeam turns down uses up no place. With A, B and C leading
        // the division and A turned down, B and C are added.
        if (row.Division() == matchDivision && role.AddHalfRegularTopTeam(row.TeamCode))
            ++appended;
    }
    AddResult(std::make_shared<RegularMatchEndResult>(matchId, date, std::move(standings), true));
}

// True on the stored date itself, not on later days, and false while no MiPB half-season end has
// been stored.
bool GameLogic::SeasonManager::HasHalfRegularEnd(ConfMatchEnum matchId, Date date) {
    std::lock_guard lock(mutex_);
    const Date* halfEnd = halfRegularEndDateDict.Find(ConfMatchEnum::MiPB);
    return matchId == ConfMatchEnum::MiPB && halfEnd && *halfEnd == date;
}

std::vector<TeamRankData> GameLogic::SeasonManager::GetRegularPromoteTeams(ConfMatchEnum matchId) {
    std::vector<TeamRankData> promoted;
    if (matchId != ConfMatchEnum::CLB)
        return promoted;
    for (const auto& match : Loaded.Role("GetRegularPromoteTeams").matchData().GetMatchesByMatchStage(ConfMatchEnum::CLB, 1)) {
        std::vector<TeamRankData> rows = SortedByWins(match->GetTeamRankDataList());
        // A short table gives all its rows: competitions of 6 and 3 teams yield 4 and 3, seven in
        // all. The groups follow one another and are not sorted across competitions.
        auto best = rows.begin() + std::min<std::ptrdiff_t>(std::ssize(rows), PromotedPerCompetition);
        promoted.insert(promoted.end(), rows.begin(), best);
    }
    return promoted;
}

std::shared_ptr<MatchBase> GameLogic::SeasonManager::GetMatchByDivision(ConfMatchEnum matchId, ConfDivisionEnum div) {
    for (auto& match : Loaded.Role("GetMatchByDivision").matchData().GetMatchList(matchId))
        if (match->Division == EnumValue(div))
            return match;
    return nullptr;
}

void GameLogic::SeasonManager::EndFinishedPlayoffs(const Date& today) {
    // Regular seasons are passed over here even when all their games are over.
    for (const auto& match : Loaded.Role("EndFinishedPlayoffs").matchData().GetPlayingMatches())
        if (match->Stage == static_cast<int>(MatchStage::PLAYOFF) && match->IsAllEnd())
            SeasonEnd(match, match->MatchId, MatchStage::PLAYOFF, match->Division, today);
}

}  // namespace Pellagon
