/*
 * Collects one schedule's results on the club lines and answers how the role and its club did.
 * Create and CreateInLeagueRegular fetch or make a line for both sides of each pairing, reset it
 * and pass the list to the BattleManager, which places it in the competitions. The setters then
 * write to the line found by club code, and UserPlayer finds the role once the battle club is set.
 * After a clutch duel, UpdateTeamDataAfterClutch adds the shoot-out to the same lines and to the
 * running playoff or tournament.
 */
#include "competitions/BattleData.h"

#include <fmt/format.h>

#include "competitions/BattleManager.h"
#include "competitions/CompetitionsPorts.h"
#include "competitions/CompetitionsTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/rules/MatchUtil.h"
#include "state/FastLink.h"
#include "state/NationalMatch.h"
#include "state/PlayoffMatch.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniData.h"

namespace Pellagon::Data {
namespace {

// The club's line found in its competition, else a new one; ready for the schedule.
std::shared_ptr<TeamData> LineFor(std::shared_ptr<TeamData> found, ConfTeamEnum club, int scheduleId) {
    auto line = found ? std::move(found) : std::make_shared<TeamData>(EnumValue(club));
    // A found line is the competition's own object, so its current round has to be reset before
    // this schedule's score is written to it.
    line->ResetCurrentRoundData(scheduleId);
    return line;
}

// Looks in the club's own division, not the match's. Without a season there it returns nullptr,
// and LineFor then makes a new line.
std::shared_ptr<TeamData> RegularSeasonLine(int matchId, ConfTeamEnum club) {
    auto season = CompetitionsPorts::SeasonMgr.Get()->GetMatchByDivision(static_cast<ConfMatchEnum>(matchId),
                                                                ConfClubExtensions::DivisionEnum(club));
    return season ? season->GetTeamData(EnumValue(club)) : nullptr;
}

// Without a role summary the club is NONE, so the questions about the role's club can still be
// asked.
int RoleClubId() {
    auto summary = FastLink::RoleMiniData();
    return summary ? summary->clubId : EnumValue(ConfTeamEnum::NONE);
}

// The clutch duel's runs of one side: the pitcher's inning, the home run, the runners, the score.
void AddShootoutSide(TeamData& line, int pitcherPid, int hitterPid, bool isHomeRun, const std::vector<int>& runPids) {
    line.AddShootoutPitcherIP(pitcherPid);
    if (isHomeRun)
        line.AddShootoutBatterHomeRun(hitterPid);
    // One run is added for each id, and the team's runs are the length of the list: three ids give
    // the side 3 runs.
    for (int pid : runPids)
        line.AddShootoutBatterRun(pid);
    line.AddShootoutTeamStat(static_cast<int>(runPids.size()));
}

// Charges one side's score to the other side's pitcher. A score of 0 leaves both lines untouched;
// a score of 2 gives the pitcher one hit and 2 runs allowed, and the batter one hit.
void AddShootoutScore(TeamData& batting, int hitterPid, TeamData& pitching, int pitcherPid, int score) {
    if (score <= 0)
        return;
    pitching.AddShootoutPitcherHitted(pitcherPid);
    pitching.AddShootoutPitcherRunned(pitcherPid, score);
    batting.AddShootoutBatterHit(hitterPid);
}

}  // namespace

std::shared_ptr<BattleData> BattleData::Create(const MatchBase& match, int scheduleId,
                                               const std::vector<TeamVs>& teamVsList) {
    auto data = std::make_shared<BattleData>();
    data->matchId = EnumValue(match.MatchId);
    data->stage = match.Stage;
    data->scheduleId = scheduleId;
    for (const TeamVs& vs : teamVsList) {
        // Visitor first, home club second: GetPlayerVsTeamPair walks the list in steps of two and
        // relies on this order.
        data->_teams.Add(LineFor(match.GetTeamData(EnumValue(vs.AwayTeam)), vs.AwayTeam, scheduleId));
        data->_teams.Add(LineFor(match.GetTeamData(EnumValue(vs.HomeTeam)), vs.HomeTeam, scheduleId));
    }
    // Places the lines in the competitions. Without this step a line made new by LineFor would be
    // held by this record alone.
    Battle::BattleManager::Instance().UpdateBattleTeams(data->matchId, data->stage, data->_teams);
    return data;
}

std::shared_ptr<BattleData> BattleData::CreateInLeagueRegular(int matchId, int stage, int, int scheduleId,
                                                              const std::vector<TeamVs>& teamVsList) {
    auto data = std::make_shared<BattleData>();
    data->matchId = matchId;
    data->stage = stage;
    data->scheduleId = scheduleId;
    for (const TeamVs& vs : teamVsList) {
        data->_teams.Add(LineFor(RegularSeasonLine(matchId, vs.AwayTeam), vs.AwayTeam, scheduleId));
        data->_teams.Add(LineFor(RegularSeasonLine(matchId, vs.HomeTeam), vs.HomeTeam, scheduleId));
    }
    Battle::BattleManager::Instance().UpdateBattleTeams(matchId, stage, data->_teams);
    return data;
}

ConfRow<ConfSchedule> BattleData::Schedule() const { return ConfigManger::Instance().GetConfScheduleById(scheduleId); }

// Searches the battle club's line, not the role's club line, so SetMyBattleClubId has to come
// first; while the club is NONE the search has no real club to look for.
std::shared_ptr<PlayerData> BattleData::UserPlayer() const {
    auto line = _teams.Find(EnumValue(myBattleClubId));
    if (!line)
        return nullptr;
    int roleId = FastLink::RoleId();
    for (const auto& player : line->GetPlayers(scheduleId, FastLink::Today()))
        if (player->playerId == roleId)
            return player;
    return nullptr;
}

void BattleData::SetTeamScoreResult(int teamCode, float teamOvr, int schedule, int score,
                                    Sim::MatchResult matchResult, bool isAwayTeam) {
    auto line = _teams.Find(teamCode);
    if (!line)
        return;
    line->SetCurrentRoundScore(score);
    line->SetScheduleUnit(schedule, score, teamOvr);
    // A draw still leaves its score and schedule entry above, but counts as neither a win nor a
    // loss.
    if (matchResult == Sim::MatchResult::Draw)
        return;
    // The flag is true for a win: with AwayWin the visitor's line gets true and the home club's
    // gets false.
    line->AddGamePlayed(matchResult == (isAwayTeam ? Sim::MatchResult::AwayWin : Sim::MatchResult::HomeWin));
}

void BattleData::AddPlayer(int schedule, int teamCode, std::shared_ptr<PlayerData> player) {
    if (auto line = _teams.Find(teamCode))
        line->AddPlayer(schedule, std::move(player));
}

void BattleData::SetInningNineScores(int awayTeam, std::vector<int> awayScores, int awayExtraAtt, int awayExtraScore,
                                     int homeTeam, std::vector<int> homeScores, int homeExtraAtt,
                                     int homeExtraScore) {
    // The sides are handled apart, so a missing line on one side does not keep the other from
    // getting its innings.
    auto setSide = [this](int club, std::vector<int> scores, int extraAtt, int extraScore) {
        if (auto line = _teams.Find(club))
            line->SetInningScores(std::move(scores), extraAtt, extraScore);
        else
            BaseDebug::LogWarning(fmt::format(CompetitionsTexts::LogInningsWithoutLine,
                                              EnumToString(static_cast<ConfTeamEnum>(club)), scheduleId, matchId));
    };
    setSide(awayTeam, std::move(awayScores), awayExtraAtt, awayExtraScore);
    setSide(homeTeam, std::move(homeScores), homeExtraAtt, homeExtraScore);
}

void BattleData::SetHRE(int teamCode, int hits, int runs, int errors) {
    if (auto line = _teams.Find(teamCode))
        line->SetHRE(hits, runs, errors);
}

bool BattleData::IsPlayerTeam() const { return HasPlayerTeam(RoleClubId()); }

bool BattleData::IsPlayerTeamWin() const {
    auto [away, home] = GetPlayerVsTeamPair(RoleClubId());
    // The pair holds either two lines or two nullptrs, so testing the visitor covers the home club
    // too.
    if (!away)
        return false;
    bool roleIsAway = away->teamCode == RoleClubId();
    const TeamData& mine = roleIsAway ? *away : *home;
    const TeamData& opponent = roleIsAway ? *home : *away;
    // Equal scores are not a win.
    return mine.CurrentRoundScore > opponent.CurrentRoundScore;
}

bool BattleData::IsPlayerMvp() const {
    auto player = UserPlayer();
    return player && player->IsMvp;
}

bool BattleData::IsPlayerStarter() const {
    auto player = UserPlayer();
    return player && player->IsStarter;
}

BattleData::TeamPair BattleData::GetPlayerVsTeamPair(int myTeam) const {
    // The bound i + 1 keeps the second access inside the list, also when it is empty.
    for (int i = 0; i + 1 < TeamCount(); i += 2)
        if (_teams[i]->teamCode == myTeam || _teams[i + 1]->teamCode == myTeam)
            return {_teams[i], _teams[i + 1]};
    return {nullptr, nullptr};
}

void BattleData::UpdateTeamDataAfterClutch(int clutchMatchId, int matchStage, int round, int awayTeamCode,
                                           int awayPitcherPid, int awayHitterPid, bool isAwayHomeRun, int awayScore,
                                           const std::vector<int>& awayRunPidList, int homeTeamCode,
                                           int homePitcherPid, int homeHitterPid, bool isHomeHomeRun, int homeScore,
                                           const std::vector<int>& homeRunPidList) {
    auto away = _teams.Find(awayTeamCode);
    auto home = _teams.Find(homeTeamCode);
    auto awayClub = static_cast<ConfTeamEnum>(awayTeamCode);
    auto homeClub = static_cast<ConfTeamEnum>(homeTeamCode);
    // Both lines are tested before anything is written, so the shoot-out is never recorded for one
    // side alone.
    if (!away || !home) {
        BaseDebug::LogWarning(fmt::format(CompetitionsTexts::LogClutchWithoutLines, EnumToString(awayClub),
                                          EnumToString(homeClub), scheduleId));
        return;
    }
    AddShootoutSide(*away, awayPitcherPid, awayHitterPid, isAwayHomeRun, awayRunPidList);
    AddShootoutSide(*home, homePitcherPid, homeHitterPid, isHomeHomeRun, homeRunPidList);
    // The lines cross over here: the visitor's score is charged to the home pitcher, and the home
    // score to the visitor's.
    AddShootoutScore(*away, awayHitterPid, *home, homePitcherPid, awayScore);
    AddShootoutScore(*home, homeHitterPid, *away, awayPitcherPid, homeScore);

    auto role = FastLink::RoleData();
    auto competition = static_cast<ConfMatchEnum>(clutchMatchId);
    MatchData& matches = role->matchData();
    // A league's regular season matches neither branch, so its shoot-out is recorded on the club
    // lines alone. The same happens when no playoff or tournament of the competition is being
    // played.
    if (MatchUtil::IsLeagueMatch(competition) && matchStage == static_cast<int>(MatchStage::PLAYOFF)) {
        if (auto playoff = matches.GetPlayingPlayoffMatch(competition))
            playoff->UpdateAfterClutch(round, awayClub, awayScore, homeClub, homeScore);
    } else if (competition == ConfMatchEnum::WBC || competition == ConfMatchEnum::CBC) {
        auto tournament = competition == ConfMatchEnum::WBC ? matches.GetPlayingWBCMatch() : matches.GetPlayingCBCMatch();
        if (tournament)
            tournament->UpdateAfterClutch(round, awayClub, awayScore, homeClub, homeScore);
    }
    // Reached even when no playoff or tournament was updated, because the club lines have changed
    // by then.
    RoleDataExtensions::MarkDirty(*role);
}

void BattleData::PrintAllTeams() const {
    std::string lines;
    for (const auto& team : _teams)
        lines += fmt::format(CompetitionsTexts::LogTeamLine, EnumToString(team->TeamCode()), team->CurrentRoundScore,
                             team->Pct());
    BaseDebug::Log(fmt::format(CompetitionsTexts::LogAllTeams, TeamCount(), scheduleId, lines));
}

}  // namespace Pellagon::Data
