/*
 * Plays the games of a day and spreads their results. CheckTodayBattle closes finished
 * competitions, then has those with a schedule today play it and ends the seasons this completes.
 * DoBattle handles one schedule: the battle club's game is simulated, repeatedly if needed, by
 * PlayClubGame, while the other pairings get a drawn score from RecordGeneratedGame. Both write to
 * the day's BattleData and to the pairing, from which the schedule, the win history and the role's
 * experience, fans and messages follow. UpdateBattleTeams places the day's lines in the
 * competitions before any game is played.
 */
#include "competitions/BattleManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "competitions/CompetitionsPorts.h"
#include "competitions/CompetitionsTexts.h"
#include "competitions/NationalManager.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfBaseProp.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/config/GameConst.h"
#include "foundation/config/enums/ConfAchvTriggerEnum.h"
#include "foundation/config/enums/ConfPersonalGoalTypeEnum.h"
#include "foundation/config/enums/ConfRoleStatEnum.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "foundation/config/enums/Position.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/DevData.h"
#include "foundation/rules/MatchUtil.h"
#include "foundation/util/OrderedMap.h"
#include "foundation/util/RandUtil.h"
#include "foundation/util/Utility.h"
#include "platform/Random.h"
#include "sim/SimPorts.h"
#include "state/DataManager.h"
#include "state/DayEventResults.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/LoadedRole.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/StatePorts.h"
#include "state/rules/GameUtil.h"
#include "state/rules/NationalUtil.h"
#include "state/rules/TeamUtil.h"

namespace Pellagon::Battle {
namespace {

using Sim::MatchResult;
using S = Sim::TeamStatEnum;

// A playoff run with more runs than this for either side, or a wider margin, is played again.
constexpr int PlayoffMostRuns = 10;
constexpr int PlayoffWidestMargin = 5;
// The generated scores' playoff limits: the blowout's bounds, and the margin a close score keeps.
constexpr int PlayoffBlowoutLimit = 10;
constexpr int PlayoffCloseMargin = 5;
// A playoff score that is too far apart gets a new margin of 1 to this many runs.
constexpr int PlayoffCloseRaiseMax = 3;

// The generated scores of a competition: a blowout's top, the cap of the other scores and the
// chance of a blowout.
struct ScoreTable {
    int blowoutTop;
    int cap;
    double blowoutChance;
};

// In a CLB regular season one game in five is a blowout with 11 to 20 runs for the winner. The
// default row, which also serves the tournaments, has one in twenty with 9 to 15.
ScoreTable ScoreTableOf(ConfMatchEnum matchId) {
    switch (matchId) {
    case ConfMatchEnum::CLB: return {20, 11, 0.2};
    case ConfMatchEnum::MiPB: return {18, 10, 0.1};
    default: return {15, 9, 0.05};
    }
}

// A league counts the games the role plays in it; a tournament does not.
std::optional<ConfAchvTriggerEnum> PlayGameTrigger(ConfMatchEnum matchId) {
    switch (matchId) {
    case ConfMatchEnum::CLB: return ConfAchvTriggerEnum::CLB_PLAYGAME;
    case ConfMatchEnum::MiPB: return ConfAchvTriggerEnum::MiPB_PLAYGAME;
    case ConfMatchEnum::MPB: return ConfAchvTriggerEnum::MPB_PLAYGAME;
    default: return std::nullopt;
    }
}

// Both bounds can be drawn, unlike RandUtil::Range with whole numbers, which leaves out the upper
// one. The caller must keep low at or below high, as the distribution requires.
int Between(std::mt19937& rnd, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rnd); }

// One script for the whole program. An empty hook means that PlayRun really runs the game and
// KeepRun really applies its career effects.
BattleManager::GamePlay& GamePlayScript() {
    static BattleManager::GamePlay script;
    return script;
}

void PlayRun(Sim::GameSim& game) {
    if (const auto& play = GamePlayScript().play)
        play(game);
    else
        game.Run();
}

// Called for the run that stands and not for the rejected ones, so a game that took several runs
// applies its effects once.
void KeepRun(Sim::GameSim& game) {
    if (const auto& keep = GamePlayScript().keep)
        keep(game);
    else
        game.ApplyCareerEffects();
}

bool IsLeagueRegular(const MatchBase& match) {
    return MatchUtil::IsLeagueMatch(match.MatchId) && match.Stage == static_cast<int>(MatchStage::REGULAR);
}

constexpr LoadedRole Loaded{"BattleManager"};

bool IsPlayoff(const MatchBase& match) { return match.Stage == static_cast<int>(MatchStage::PLAYOFF); }

// The schedule as the competition holds it, for the day's result to share.
std::shared_ptr<MatchSchedule> SharedSchedule(const MatchBase& match, const MatchSchedule& schedule) {
    // Compares addresses, not ids, so the result shares the very object that was played. If the
    // competition does not hold it, the result gets a copy, and later changes to the original do
    // not reach that copy.
    for (const auto& own : match._schedules)
        if (own.get() == &schedule)
            return own;
    return std::make_shared<MatchSchedule>(schedule);
}

bool HasClubRow(ConfTeamEnum club) { return ConfigManger::Instance().GetConfTeamByID(club) != nullptr; }

// The club must have a configuration row, as the pointer is not tested; PlayablePairings drops the
// pairings for which that fails.
float Prestige(ConfTeamEnum club) { return ConfigManger::Instance().GetConfTeamByID(club)->PrestigeRatio; }

// The battle club's side won (true) or lost (false) after nine innings; nothing for a draw.
std::optional<bool> BattleClubWon(const Sim::GameSim& game, ConfTeamEnum battleClub) {
    MatchResult result = game.MatchResultInNineInning();
    if (result == MatchResult::Draw)
        return std::nullopt;
    bool away = game.GetAwayTeam().TeamCode() == battleClub;
    // Two equal answers mean a win: a home club after HomeWin compares false with false and gets
    // true. The club must be one of the two sides, since any club that is not the visitor is taken
    // for the home club.
    return away == (result == MatchResult::AwayWin);
}

// The limits themselves are still accepted: 10 to 5 stands, while 11 to 9 has too many runs and 8
// to 2 too wide a margin.
bool RejectedInPlayoff(const Sim::GameSim& game) {
    int away = game.GetAwayTeam().GetRun(), home = game.GetHomeTeam().GetRun();
    return std::max(away, home) > PlayoffMostRuns || std::abs(away - home) > PlayoffWidestMargin;
}

// Fills up with -1, which no real inning score can be. Nine innings against eight give the shorter
// list a -1 in the ninth; taking the larger length ensures that no inning is cut off.
std::vector<int> PaddedTo(std::vector<int> innings, std::size_t length) {
    innings.resize(std::max(innings.size(), length), -1);
    return innings;
}

// A whole percentage, rounded down: 1 of 3 gives 33. Nothing out of nothing gives 0 instead of a
// division by zero.
int ShareOf(int part, int whole) { return whole == 0 ? 0 : part * 100 / whole; }

}  // namespace

// One game of the battle club as every run plays it.
struct BattleManager::ClubGame {
    ConfMatchEnum matchId;
    ConfTeamEnum away, home;
    BattleAbility* ability;  // nullptr when the role does not play for the side
    ConfTeamEnum battleClub;
};

std::mt19937& BattleManager::Rnd() {
    // Seeded by the platform, so that a run under its test seed repeats.
    static std::mt19937 rnd = Platform::Random::NewGenerator();
    return rnd;
}

void BattleManager::SeedForTest(std::uint32_t seed) { Rnd().seed(seed); }

void BattleManager::SetGamePlayForTest(GamePlay gamePlay) { GamePlayScript() = std::move(gamePlay); }

// Plays the current day for all running competitions. The role and its summary must be loaded, as
// both are used without a test.
void BattleManager::CheckTodayBattle() {
    const Date today = FastLink::Today();
    auto role = FastLink::RoleData();
    auto summary = FastLink::RoleMiniData();
    // Ending comes first, so the running competitions are read below after finished playoffs and
    // overdue tournaments have been dealt with.
    CompetitionsPorts::SeasonMgr.Get()->EndFinishedPlayoffs(today);
    NationalManager::Instance().EndOverdueTournaments(today);
    auto seasons = CompetitionsPorts::SeasonMgr.Get();
    for (const auto& match : role->matchData().GetPlayingMatches()) {
        std::shared_ptr<MatchSchedule> schedule = match->PickMatchingSchedule(today);
        if (!schedule)
            continue;
        match->DoBattle(*schedule);
        // The end checks follow DoBattle because today's game may have been the last one. They sit
        // behind the schedule test, so a competition that does not play today is not ended here.
        if (match->MatchId == ConfMatchEnum::MiPB && match->IsHalfRegularEnd())
            seasons->SeasonHalfEnd(match->MatchId, match->Division, today);
        if (match->IsAllEnd() && IsPlayoff(*match))
            seasons->SeasonEnd(match, match->MatchId, MatchStage::PLAYOFF, match->Division, today);
        if (match->IsRegularEnd() && match->Stage == static_cast<int>(MatchStage::REGULAR))
            seasons->SeasonEnd(match, match->MatchId, MatchStage::REGULAR, match->Division, today);
        if (match->HasUserPlayer())
            if (std::optional<ConfAchvTriggerEnum> trigger = PlayGameTrigger(match->MatchId))
                StatePorts::AchvMgr.Get()->UpdateProgress(*trigger, 1, true);
    }
    // Once the role is in a league, the competitions with enum values from CLB up to just below
    // that league are cleared; a role in CLB clears none. It waits until the loop is done, so
    // nothing is cleared while the games are still being played.
    if (MatchUtil::IsLeagueMatch(summary->matchId))
        for (int lower = EnumValue(ConfMatchEnum::CLB); lower < EnumValue(summary->matchId); ++lower)
            role->matchData().ClearMatches(static_cast<ConfMatchEnum>(lower));
}

// At the end of a season the day's data is left as it is, and without a loaded role there is
// nothing to clear.
void BattleManager::ClearTodayBattleData(bool seasonEnd) {
    if (seasonEnd)
        return;
    auto role = FastLink::RoleData();
    if (!role)
        return;
    for (const auto& match : role->matchData().GetAllMatches())
        match->ClearTodayData();
}

// A club without a configuration row cannot be placed in a division nor given a score: its
// pairing is logged and the rest of the day is played.
std::vector<TeamVs> BattleManager::PlayablePairings(const MatchBase& match, const MatchSchedule& schedule) const {
    std::vector<TeamVs> playable;
    for (const TeamVs& vs : match.GetBattleTeams(schedule)) {
        bool known = true;
        // The loop goes on after a failure, so a pairing with two unknown clubs leaves two log
        // entries but is dropped once.
        for (ConfTeamEnum club : {vs.AwayTeam, vs.HomeTeam})
            if (!HasClubRow(club)) {
                BaseDebug::LogError(fmt::format(CompetitionsTexts::LogPairingWithoutClubRow,
                                                EnumToString(match.MatchId), schedule.scheduleId, EnumValue(club)));
                known = false;
            }
        if (known)
            playable.push_back(vs);
    }
    return playable;
}

// Order matters throughout: the day's record must exist before the games write to it, the games
// must be over before the schedule takes their scores, and the role's line must be there before
// experience and viewers are worked out. Returns nullptr when there is nothing to play.
std::shared_ptr<BattleResult> BattleManager::DoBattle(MatchBase& match, MatchSchedule& schedule) {
    std::vector<TeamVs> pairings = PlayablePairings(match, schedule);
    if (pairings.empty()) {
        BaseDebug::LogError(fmt::format(CompetitionsTexts::LogNoPairings, EnumToString(match.MatchId),
                                        schedule.scheduleId));
        // An open schedule that can never be played would keep the season from its end.
        if (IsLeagueRegular(match))
            schedule.SetState(MatchScheduleState::END);
        return nullptr;
    }
    auto day = IsLeagueRegular(match)
                   ? Data::BattleData::CreateInLeagueRegular(EnumValue(match.MatchId), match.Stage, match.Division,
                                                             schedule.scheduleId, pairings)
                   : Data::BattleData::Create(match, schedule.scheduleId, pairings);
    const ConfTeamEnum battleClub = LoadedRole::PlayerSide(match.MatchId);
    // Set before the games, because PlayClubGame reads the battle club from the day and UserPlayer
    // searches that club's line.
    day->SetMyBattleClubId(battleClub);

    std::shared_ptr<Sim::GameSim> lastGame;
    std::vector<TeamVsScore> scores;
    // Taken by reference: both ways of playing write the score into the pairing, and the line
    // below copies it from there.
    for (TeamVs& vs : pairings) {
        if (vs.AwayTeam == battleClub || vs.HomeTeam == battleClub)
            lastGame = PlayClubGame(match, vs, *day);
        else
            RecordGeneratedGame(match, vs, *day);
        scores.push_back({vs.AwayTeam, vs.HomeTeam, vs.AwayScore, vs.HomeScore});
    }
    RecordInSchedule(match, schedule, pairings, scores);

    std::shared_ptr<PlayerData> userLine = day->UserPlayer();
    BattleExp exp;
    // A role with a line but a reason for its absence gets no experience and no viewers are drawn;
    // exp then stays at its zeros. CalculateExp draws at random and may use up a cheer round, so
    // it must run just once per game.
    if (userLine && day->absenceReason == PlayerAbsenceReason::None) {
        exp = CalculateExp(*day);
        SetViewer(*day);
    }
    auto result = std::make_shared<BattleResult>(static_cast<ConfDivisionEnum>(match.Division),
                                                 SharedSchedule(match, schedule), day, exp, 0);
    // Stays nullptr when the battle club was in none of the pairings.
    result->SetGameSim(lastGame);
    // The same total goes into the result above and to the role here, so the amount shown and the
    // amount granted agree.
    if (exp.TotalExp > 0) {
        Loaded.Role("DoBattle").AddFreeExp(exp.TotalExp);
        Data::DataManager::Instance().ExpAddTimes = GameConst::EXP_TIMES;
    }
    // Depends on the line alone, so an absent role that has a line gets here too, with a viewer
    // count of 0.
    if (userLine)
        CompetitionsPorts::Messages.Get()->TryCreateBattleMessage(*day);
    auto configured = schedule.CfgSchedule();
    // Joins the day's results when the role's club has a line, or for a playoff or national game.
    // Any other result is just returned to the caller.
    if (day->IsPlayerTeam() || (configured && configured->Stage == static_cast<int>(MatchStage::PLAYOFF)) ||
        NationalUtil::IsNationalMatch(match.MatchId))
        FastLink::Result()->SafeAdd(result);
    return result;
}

// Sets a game up without playing it. RunUntil asks for a new one at each try, so no score is
// carried from one run to the next.
std::shared_ptr<Sim::GameSim> BattleManager::CreateABattle(ConfMatchEnum matchId, ConfTeamEnum awayTeam,
                                                           ConfTeamEnum homeTeam, BattleAbility* myAbility,
                                                           std::optional<ConfTeamEnum> battleClub) {
    auto game = std::make_shared<Sim::GameSim>();
    game->InitData(matchId, awayTeam, homeTeam, myAbility, battleClub, false, true, false);
    return game;
}

// Plays the battle club's game until a run fits the outcome wanted, then records that run alone. A
// fit role outside the developer switches gets an outcome chosen beforehand; the simulation
// supplies the details that lead to it.
std::shared_ptr<Sim::GameSim> BattleManager::PlayClubGame(MatchBase& match, TeamVs& pairing,
                                                          Data::BattleData& day) {
    BattleAbility ability = StatePorts::AbilityMgr.Get()->ConvertMyBattleAblity();
    const bool national = NationalUtil::IsNationalMatch(match.MatchId);
    const bool member = !national || LoadedRole::IsNationalMember(FastLink::Today());
    const ConfTeamEnum battleClub = day.BattleClubId();
    // A role that is not in the national team is passed as nullptr, so the game is played without
    // it.
    const ClubGame game{match.MatchId, pairing.AwayTeam, pairing.HomeTeam, member ? &ability : nullptr, battleClub};

    std::shared_ptr<Sim::GameSim> kept;
    // The first branch that applies decides the demand: an injured role takes the first run
    // whatever it brings, even with a developer switch on, and the draw switch comes before the
    // two others.
    if (ability.IsInjured())
        kept = RunUntil(game, [](const Sim::GameSim&) { return true; }, {});
    else if (DevData::draw)
        kept = RunUntil(game, [](const Sim::GameSim& run) { return run.IsDraw(); }, "draw");
    else if (DevData::mustBeWin)
        kept = RunUntil(game, [&](const Sim::GameSim& run) { return BattleClubWon(run, battleClub) == true; },
                        "mustBeWin");
    else if (DevData::mustBeLose)
        kept = RunUntil(game, [&](const Sim::GameSim& run) { return BattleClubWon(run, battleClub) == false; },
                        "mustBeLose");
    else {
        ConfTeamEnum opponent = pairing.AwayTeam == battleClub ? pairing.HomeTeam : pairing.AwayTeam;
        // Asked once, before the first run, so that all runs are measured against the same wanted
        // outcome.
        const bool want = GameUtil::IsMyClubWin(match.MatchId, opponent);
        const bool playoff = IsPlayoff(match);
        const bool allowDraw = GameUtil::IsAllowDraw(false, match.MatchId);
        kept = RunUntil(
            game,
            [&](const Sim::GameSim& run) {
                // Tested before the draw, so a level playoff game of 11 to 11 is played again even
                // where draws are allowed.
                if (playoff && RejectedInPlayoff(run))
                    return false;
                if (allowDraw && run.IsDraw())
                    return true;
                // A draw has no value here and equals neither true nor false, so where draws are
                // not allowed it is rejected whichever outcome is wanted.
                return BattleClubWon(run, battleClub) == want;
            },
            {});
    }
    // Read after the last run, because RunUntil clears the reason before each one; the value
    // belongs to the run that was kept.
    day.SetAbsenceReason(member ? ability.AbsenceReason() : PlayerAbsenceReason::NotInvited);
    // The career effects come first, then a level national game is settled, and recording follows
    // last so that it sees the settled result.
    KeepRun(*kept);
    const bool settled = national && NationalManager::Instance().SettleLevelNationalGame(*kept);
    RecordClubGame(match, kept, pairing, day, settled);
    return kept;
}

// Runs until one meets the demand; after the last allowed run that run stands, and a developer
// switch that was never met is named.
std::shared_ptr<Sim::GameSim> BattleManager::RunUntil(const ClubGame& game,
                                                      const std::function<bool(const Sim::GameSim&)>& met,
                                                      std::string_view switchName) {
    std::shared_ptr<Sim::GameSim> run;
    // With no success the last run is returned, so the caller gets a game even if it misses the
    // demand.
    for (int count = 1; count <= MaxRuns; ++count) {
        // The same ability object serves all runs, and a reason left by a rejected run would
        // otherwise count for the next one.
        if (game.ability)
            game.ability->SetAbsenceReason(PlayerAbsenceReason::None);
        run = CreateABattle(game.matchId, game.away, game.home, game.ability, game.battleClub);
        PlayRun(*run);
        if (met(*run))
            return run;
    }
    // The ordinary demands pass an empty name and therefore end without a warning.
    if (!switchName.empty())
        BaseDebug::LogWarning(fmt::format(CompetitionsTexts::LogSwitchNotMet, switchName, MaxRuns));
    return run;
}

// Writes the kept game to the day's lines, the pairing and the win history. It adds to running
// totals, so it must be called once per game.
void BattleManager::RecordClubGame(const MatchBase& match, const std::shared_ptr<Sim::GameSim>& game, TeamVs& pairing,
                                   Data::BattleData& day, bool settledByShootout) {
    const Sim::Team& away = game->GetAwayTeam();
    const Sim::Team& home = game->GetHomeTeam();
    // A shoot-out, or a setting that rules out draws, calls for the final result. Otherwise the
    // result after nine innings counts, and it may be a draw.
    const MatchResult result = settledByShootout || SimPorts::Role.Get()->DisallowMatchDraw()
                                   ? game->FinalMatchResult()
                                   : game->MatchResultInNineInning();
    const int awayRuns = away.GetRun(), homeRuns = home.GetRun();
    day.SetTeamScoreResult(EnumValue(away.TeamCode()), away.GetInGamePlayersOvr(), day.scheduleId, awayRuns, result,
                           true);
    day.SetTeamScoreResult(EnumValue(home.TeamCode()), home.GetInGamePlayersOvr(), day.scheduleId, homeRuns, result,
                           false);
    // This pointer refers to the logger inside the game but shares ownership of the whole game, so
    // the play-by-play stays valid for as long as the day's record holds it.
    day.SetLogger(std::shared_ptr<const Sim::PlayByPlayLogger>(game, &game->GetLogger()));
    RecordPlayers(away, *game, day);
    RecordPlayers(home, *game, day);

    std::vector<int> awayInnings = away.GetInningNineScores(), homeInnings = home.GetInningNineScores();
    // Taken before the lists are moved away below; both sides end up with the same number of
    // innings.
    const std::size_t innings = std::max(awayInnings.size(), homeInnings.size());
    day.SetInningNineScores(EnumValue(away.TeamCode()), PaddedTo(std::move(awayInnings), innings),
                            away.GetExtraAttempt(), away.GetExtraScore(), EnumValue(home.TeamCode()),
                            PaddedTo(std::move(homeInnings), innings), home.GetExtraAttempt(), home.GetExtraScore());
    day.SetHRE(EnumValue(away.TeamCode()), away.GetHit(), awayRuns, away.GetError());
    day.SetHRE(EnumValue(home.TeamCode()), home.GetHit(), homeRuns, home.GetError());

    // ChangeEnergy takes a signed change, hence the minus sign in front of the cost.
    Loaded.ChangeEnergy(-LoadedRole::GameEnergyCost(day.Schedule().get()), "RecordClubGame");

    pairing.SetScore(awayRuns, homeRuns);
    // UpdateWinHistory knows just a visitor's win and its opposite, so a draw sent there would be
    // booked as a win for the home club.
    if (result != MatchResult::Draw)
        UpdateWinHistory(match.MatchId, pairing, result);
}

// Makes a line for each player in the side's game history and, on meeting the role, also updates
// its season statistics, best game and contract goals. It runs once per side.
void BattleManager::RecordPlayers(const Sim::Team& side, const Sim::GameSim& game, Data::BattleData& day) {
    int winningSide = 0;
    const Sim::PlayerPtr winner = game.GetWinningPitcher(winningSide);
    const Date today = FastLink::Today();
    const bool rolePitches = FastLink::RoleMiniData()->duty == EnumValue(PlayerDuty::PITCHER);
    const int club = EnumValue(side.TeamCode());
    const ConfTeamEnum away = game.GetAwayTeam().TeamCode(), home = game.GetHomeTeam().TeamCode();
    const int awayRuns = game.GetAwayTeam().GetRun(), homeRuns = game.GetHomeTeam().GetRun();
    for (const Sim::PlayerPtr& player : side.GetAllPlayersInGameHistory()) {
        auto line = PlayerData::Create(player->Pid, club, static_cast<int>(player->PlayingPosition()),
                                       static_cast<int>(player->Pos()), player->IsMvp(), player->IsStarter());
        const Sim::SimStat& stat = player->stat;
        // The position played decides which kind of line is written. For the role's own totals
        // further down, its duty decides instead.
        if (Sim::IsPitchingPosition(player->PlayingPosition())) {
            int outs = 0, h = 0, r = 0, bb = 0, k = 0;
            float er = 0;
            stat.GetPitcherScore(outs, h, r, er, bb, k);
            line->SetPitcher(GameUtil::Outs2IpFormat(outs), h, r, er, bb, k, player->RateScore(), player == winner,
                             today);
        } else {
            int h = 0, bb = 0, r = 0, rbi = 0, hr = 0, k = 0;
            stat.GetBatterScore(h, bb, r, rbi, hr, k);
            line->SetBatter(h, bb, r, rbi, hr, k, player->RateScore(), today);
        }
        day.AddPlayer(day.scheduleId, club, line);
        // From here on the loop deals with the role alone.
        if (!TeamUtil::IsUserPlayer(player->Pid))
            continue;
        if (rolePitches) {
            int outs = 0, h = 0, r = 0, bb = 0, k = 0;
            float er = 0;
            stat.GetPitcherScore(outs, h, r, er, bb, k);
            // Earned runs come as a float and lose any fraction here, as the season total takes
            // whole numbers.
            UpdateRoleStatWhenPither(*player, stat.Item(S::pc), outs, static_cast<int>(er), k, bb, r, h);
            UpdatePitcherPeakMatch(*player, away, home, awayRuns, homeRuns);
        } else {
            int h = 0, bb = 0, r = 0, rbi = 0, hr = 0, k = 0;
            stat.GetBatterScore(h, bb, r, rbi, hr, k);
            UpdateRoleStatWhenBatter(*player, stat.Item(S::ab), hr, h, rbi, stat.Item(S::sb), r);
            UpdateBatterPeakMatch(*player, away, home, awayRuns, homeRuns);
        }
        UpdateContractGoalProgress(*player);
    }
}

// The clubs outside the battle club's game get a score without a simulation: no players, innings
// or hits are recorded, and the team rating is entered as 0.
void BattleManager::RecordGeneratedGame(const MatchBase& match, TeamVs& pairing, Data::BattleData& day) {
    int awayScore = 0, homeScore = 0;
    FakeSimTeamScore(static_cast<MatchStage>(match.Stage), match.MatchId, pairing.AwayTeam, pairing.HomeTeam,
                     awayScore, homeScore);
    // FakeSimTeamScore never gives equal scores, so what is not a visitor's win is a home win, and
    // the win history can be updated without a test for a draw.
    const MatchResult result = awayScore > homeScore ? MatchResult::AwayWin : MatchResult::HomeWin;
    day.SetTeamScoreResult(EnumValue(pairing.AwayTeam), 0, day.scheduleId, awayScore, result, true);
    day.SetTeamScoreResult(EnumValue(pairing.HomeTeam), 0, day.scheduleId, homeScore, result, false);
    // DoBattle copies the score from the pairing, and the schedule is updated from it afterwards.
    pairing.SetScore(awayScore, homeScore);
    UpdateWinHistory(match.MatchId, pairing, result);
}

void BattleManager::RecordInSchedule(MatchBase& match, MatchSchedule& schedule, const std::vector<TeamVs>& pairings,
                                     const std::vector<TeamVsScore>& scores) {
    if (MatchUtil::IsLeagueMatch(match.MatchId)) {
        // The casts are made to references, so a competition whose type does not fit its stage or
        // id throws std::bad_cast. A regular season just closes the schedule; a playoff or
        // tournament takes the pairings with their scores and the schedule itself.
        if (IsPlayoff(match))
            dynamic_cast<PlayoffMatch&>(match).UpdatePlayoffBattleResult(schedule, pairings);
        else
            schedule.SetState(MatchScheduleState::END);
    } else if (NationalUtil::IsNationalMatch(match.MatchId)) {
        dynamic_cast<NationalMatch&>(match).UpdateNationalBattleResult(schedule, pairings, scores);
    }
}

// Books the game for both clubs under the current year, one with a win and the other with a loss.
void BattleManager::UpdateWinHistory(ConfMatchEnum matchId, const TeamVs& pairing, MatchResult result) {
    const int year = FastLink::Today().Year();
    auto account = CompetitionsPorts::WinHistory.Get();
    account->UpdateTeamWinDataByYear(matchId, year, pairing.AwayTeam, result == MatchResult::AwayWin);
    account->UpdateTeamWinDataByYear(matchId, year, pairing.HomeTeam, result != MatchResult::AwayWin);
}

// Draws a higher and a lower score first and decides afterwards which club gets which, so the
// clubs' prestige affects who wins but not how many runs are scored.
void BattleManager::FakeSimTeamScore(MatchStage stage, ConfMatchEnum matchId, ConfTeamEnum awayTeam,
                                     ConfTeamEnum homeTeam, int& awayScore, int& homeScore) {
    const ScoreTable table = ScoreTableOf(matchId);
    const bool playoff = stage == MatchStage::PLAYOFF;
    // In a playoff both bounds are held to 10. CLB and MiPB blowouts then have exactly 10 runs for
    // the winner, and the default row has 9 or 10.
    const int blowoutBottom = playoff ? std::min(PlayoffBlowoutLimit, table.cap) : table.cap;
    const int blowoutTop = playoff ? std::min(PlayoffBlowoutLimit, table.blowoutTop) : table.blowoutTop;
    std::mt19937& rnd = Rnd();
    int high = 0, low = 0;
    if (std::uniform_real_distribution<double>(0.0, 1.0)(rnd) < table.blowoutChance) {
        high = Between(rnd, blowoutBottom, blowoutTop);
        // The loser stays below the winner and below the cap: against 15 in a CLB regular season
        // it gets 0 to 10.
        low = Between(rnd, 0, std::min(high, table.cap) - 1);
    } else {
        int a = Between(rnd, 0, table.cap - 1);
        int b = Between(rnd, 0, table.cap - 1);
        // Equal draws such as 4 and 4 become 5 and 4, so a generated game has a winner.
        if (a == b)
            ++a;
        high = std::max(a, b);
        low = std::min(a, b);
        // A playoff draw of 9 and 1 is 8 apart, so the higher score is set again to between 2 and
        // 4; a draw of 6 and 1 stays.
        if (playoff && high - low > PlayoffCloseMargin)
            high = low + Between(rnd, 1, PlayoffCloseRaiseMax);
    }
    const float awayPrestige = Prestige(awayTeam);
    // The chance follows the clubs' shares of the summed prestige: with 60 against 40, a draw
    // below 60 lets the visitor win.
    const bool awayWins = RandUtil::Range(0.0f, awayPrestige + Prestige(homeTeam)) < awayPrestige;
    awayScore = awayWins ? high : low;
    homeScore = awayWins ? low : high;
}

// Works out the experience for the role's game, with all parts 0 when it has no line. Although the
// day is const, the call changes the role: it uses up a round of the cheer item.
BattleExp BattleManager::CalculateExp(const Data::BattleData& battleData) {
    BattleExp exp;
    auto line = battleData.UserPlayer();
    if (!line)
        return exp;
    auto configured = battleData.Schedule();
    auto bonus = ConfigManger::Instance().GetConfBasePropByReborn(FastLink::GameData()->rebirthCount);
    const float buff = bonus ? static_cast<float>(bonus->ExpBuff) : 0.0f;
    const float scheduleExp = configured ? static_cast<float>(configured->Exp) : 0.0f;
    // A bonus of 20 on a schedule worth 100 gives 120. Without a schedule row the base is 0, and
    // so is the total.
    exp.BaseExp = static_cast<int>(std::nearbyint((buff / 100.0f + 1.0f) * scheduleExp));
    // A starter gets the full 1; anyone else draws 0.20 to 0.49, as the upper bound of 50 is left
    // out.
    exp.InGameBonus = line->IsStarter ? 1.0f : static_cast<float>(RandUtil::Range(20, 50)) / 100.0f;
    Data::CheerleaderData& cheer = FastLink::RoleData()->cheerleaderData;
    if (cheer.LeftRounds >= 1) {
        // The rate is taken before the round is counted off, so the last round still gives its
        // bonus. The message follows when that round brings the count to 0.
        exp.CheerleaderBonus = static_cast<float>(cheer.AddRate) / 100.0f;
        cheer.SubRound();
        if (cheer.LeftRounds == 0)
            CompetitionsPorts::Messages.Get()->CreateLuckyBallMessage(0);
    }
    // A rating of 5 lies halfway and gives 0.3.
    exp.RateBonus = Utility::Lerp(0.0f, 0.6f, line->RateScore / 10.0f);
    exp.MVPRate = line->IsMvp ? 0.5f : 0.0f;
    const float factor = 1.0f + exp.InGameBonus + exp.RateBonus + exp.MVPRate + exp.CheerleaderBonus;
    // The bonuses are added up, not multiplied with each other: base 120 for a starter rated 5 who
    // is MVP with a cheer bonus of 0.2 gives 120 times 3.0, so 360. In the default rounding mode,
    // nearbyint takes an exact half to the even number.
    exp.TotalExp = static_cast<int>(std::nearbyint(static_cast<double>(exp.BaseExp) * static_cast<double>(factor)));
    return exp;
}

// Draws the number of viewers and, after a win of the role's club, turns a tenth of them into new
// fans. The scores must be on the lines by then, since IsPlayerTeamWin compares them.
void BattleManager::SetViewer(Data::BattleData& battleData) {
    auto configured = battleData.Schedule();
    const int audience = configured ? configured->Audience : 0;
    // An audience of 30000 gives 10000 to 29999 viewers. When the role's club plays, 5 percent of
    // the role's fans come on top: 1000 fans add 50.
    int viewers = RandUtil::Range(audience / 3, audience);
    auto summary = FastLink::RoleMiniData();
    if (battleData.IsPlayerTeam())
        viewers += summary->Fans * 5 / 100;
    battleData.SetViewer(viewers);
    if (!battleData.IsPlayerTeamWin())
        return;
    // Whole numbers, rounded down: 25059 viewers bring 2505 fans, and the achievement moves by the
    // same amount.
    const int gained = viewers * 10 / 100;
    summary->AddFans(gained);
    StatePorts::AchvMgr.Get()->UpdateProgress(ConfAchvTriggerEnum::FANS_NUMBER, gained, true);
}

// Takes the figures of one game as increments to the season's statistics, so calling it twice for
// a game would count that game twice. The rating also goes to the contract goals.
void BattleManager::UpdateRoleStatWhenPither(const Sim::PlayerGameSim& player, int pc, int outs, int er, int ko,
                                             int p_bb, int p_runned, int p_hitted) {
    CompetitionsPorts::ContractGoals.Get()->UpdateRateScore(player.RateScore());
    auto summary = FastLink::RoleMiniData();
    summary->AddSeasonStatData(ConfRoleStatEnum::G_GAMEPLAY, 1);
    if (player.IsMvp())
        summary->AddSeasonStatData(ConfRoleStatEnum::G_SINGLE_MVP, 1);
    summary->AddSeasonStatData(ConfRoleStatEnum::P_OUTS, outs);
    summary->AddSeasonStatData(ConfRoleStatEnum::P_ER, er);
    summary->AddSeasonStatData(ConfRoleStatEnum::P_SO, ko);
    summary->AddSeasonStatData(ConfRoleStatEnum::P_PC, pc);
    summary->AddSeasonStatData(ConfRoleStatEnum::P_BB, p_bb);
    summary->AddSeasonStatData(ConfRoleStatEnum::P_RUNNED, p_runned);
    summary->AddSeasonStatData(ConfRoleStatEnum::P_HITTED, p_hitted);
}

// The batter's counterpart, under the same rule: one call per game, each figure added to the
// season.
void BattleManager::UpdateRoleStatWhenBatter(const Sim::PlayerGameSim& player, int ab, int hr, int hits, int rbis,
                                             int sb, int runs) {
    CompetitionsPorts::ContractGoals.Get()->UpdateRateScore(player.RateScore());
    auto summary = FastLink::RoleMiniData();
    summary->AddSeasonStatData(ConfRoleStatEnum::G_GAMEPLAY, 1);
    if (player.IsMvp())
        summary->AddSeasonStatData(ConfRoleStatEnum::G_SINGLE_MVP, 1);
    summary->AddSeasonStatData(ConfRoleStatEnum::B_HR, hr);
    summary->AddSeasonStatData(ConfRoleStatEnum::B_HITS, hits);
    summary->AddSeasonStatData(ConfRoleStatEnum::B_AB, ab);
    summary->AddSeasonStatData(ConfRoleStatEnum::B_RBIS, rbis);
    summary->AddSeasonStatData(ConfRoleStatEnum::B_SB, sb);
    summary->AddSeasonStatData(ConfRoleStatEnum::B_RUN, runs);
}

// Offers the game to the role's peak record; no comparison is made here. The earned run average is
// worked out from the exact earned runs, while the count passed beside it is cut to a whole
// number.
void BattleManager::UpdatePitcherPeakMatch(const Sim::PlayerGameSim& player, ConfTeamEnum away, ConfTeamEnum home,
                                           int awayScore, int homeScore) {
    int outs = 0, h = 0, r = 0, bb = 0, k = 0;
    float er = 0;
    player.stat.GetPitcherScore(outs, h, r, er, bb, k);
    FastLink::RoleData()->UpdatePeakMatchDataWhenPitcher(FastLink::Today(), away, home, awayScore, homeScore,
                                                         static_cast<int>(er), GameUtil::era(outs, er), k, bb, h,
                                                         outs, r);
}

void BattleManager::UpdateBatterPeakMatch(const Sim::PlayerGameSim& player, ConfTeamEnum away, ConfTeamEnum home,
                                          int awayScore, int homeScore) {
    int h = 0, bb = 0, r = 0, rbi = 0, hr = 0, k = 0;
    player.stat.GetBatterScore(h, bb, r, rbi, hr, k);
    const int ab = player.stat.Item(S::ab);
    const int hbp = player.stat.Item(S::hbp);
    // At-bats leave out walks, hit batsmen and sacrifice flies, so these are added for the on-base
    // value. Two hits in 4 at-bats and one walk give an average of 0.5 and an on-base value of 3 /
    // 5 = 0.6.
    const int onBaseChances = ab + bb + hbp + player.stat.Item(S::sf);
    const float average = ab == 0 ? 0.0f : static_cast<float>(h) / static_cast<float>(ab);
    const float onBase =
        onBaseChances == 0 ? 0.0f : static_cast<float>(h + bb + hbp) / static_cast<float>(onBaseChances);
    FastLink::RoleData()->UpdatePeakMatchDataWhenBatter(FastLink::Today(), away, home, awayScore, homeScore, h,
                                                        average, rbi, onBase);
}

// Reports one game's figures to the contract goals by the role's duty. The percentages are those
// of this game and not of the season.
void BattleManager::UpdateContractGoalProgress(const Sim::PlayerGameSim& player) {
    auto contracts = CompetitionsPorts::ContractGoals.Get();
    contracts->UpdateGoalProgress(ConfPersonalGoalTypeEnum::G_GAME_PLAYED, 1);
    const Sim::SimStat& stat = player.stat;
    if (FastLink::RoleMiniData()->duty == EnumValue(PlayerDuty::PITCHER)) {
        int outs = 0, h = 0, r = 0, bb = 0, k = 0;
        float er = 0;
        stat.GetPitcherScore(outs, h, r, er, bb, k);
        // Putouts and assists, summed over all positions, are the plays made. With 3 made and 1
        // error the share is 75; a game without a fielding chance reports 0.
        const int made = stat.SumOverPositions(S::po) + stat.SumOverPositions(S::a);
        contracts->UpdateGoalProgress(ConfPersonalGoalTypeEnum::G_FIELDING_PERCENT,
                                      ShareOf(made, made + stat.SumOverPositions(S::e)));
        contracts->UpdateGoalProgress(ConfPersonalGoalTypeEnum::G_STRIKEOUT, k);
        contracts->UpdateGoalProgress(ConfPersonalGoalTypeEnum::G_W_PITCHING, stat.Item(S::wPit));
        contracts->UpdateGoalProgress(ConfPersonalGoalTypeEnum::G_SHOTOUT, r == 0 ? 1 : 0);
        // Just full innings count: 17 outs give 5, and the other two outs are dropped.
        contracts->UpdateGoalProgress(ConfPersonalGoalTypeEnum::G_IP, outs / 3);
    } else {
        int h = 0, bb = 0, r = 0, rbi = 0, hr = 0, k = 0;
        stat.GetBatterScore(h, bb, r, rbi, hr, k);
        contracts->UpdateGoalProgress(ConfPersonalGoalTypeEnum::G_HOMERUN, hr);
        contracts->UpdateGoalProgress(ConfPersonalGoalTypeEnum::G_AVG, ShareOf(h, stat.Item(S::ab)));
    }
}

// Returns nullptr while no role is loaded. The search starts from the role's own day.
std::shared_ptr<MatchSchedule> BattleManager::GetNextSchedule(int myClubId) const {
    auto role = FastLink::RoleData();
    return role ? role->matchData().GetNextSchedule(static_cast<ConfTeamEnum>(myClubId), role->today) : nullptr;
}

// Joins the standings of all competitions of the role's league one after the other, without
// sorting across them. No role gives an empty list.
std::vector<TeamRankData> BattleManager::GetTeamRankDatas() const {
    std::vector<TeamRankData> rows;
    auto role = FastLink::RoleData();
    if (!role)
        return rows;
    for (const auto& match : role->matchData().GetMatchList(FastLink::RoleMiniData()->leagueLevel)) {
        std::vector<TeamRankData> own = match->GetTeamRankDataList();
        rows.insert(rows.end(), own.begin(), own.end());
    }
    return rows;
}

// Takes the first competition of the schedule's kind in the role's division. An unknown schedule,
// a missing role or no competition in that division gives an empty list.
std::vector<TeamVsRoundData> BattleManager::GetTeamRoundScoreDatas(const MatchSchedule& schedule) const {
    auto configured = schedule.CfgSchedule();
    auto role = FastLink::RoleData();
    if (!configured || !role)
        return {};
    const int division = FastLink::RoleMiniData()->Division();
    for (const auto& match : role->matchData().GetMatchList(static_cast<ConfMatchEnum>(configured->MatchId)))
        if (match->Division == division)
            return match->GetTeamRoundScoreList(schedule);
    return {};
}

// A league playoff has division 0, so its lines are merged into the same clubs' lines of their
// regular seasons, and the two share the playoff series from then on.
void BattleManager::UpdateBattleTeams(int matchId, int, const TeamList& teamList) {
    auto competition = static_cast<ConfMatchEnum>(matchId);
    // National tournaments stop here, because the lines below are placed by the club's division.
    if (NationalUtil::IsNationalMatch(competition))
        return;
    OrderedMap<int, std::shared_ptr<MatchBase>> firstOfDivision;
    // The first competition found for a division keeps its place and later ones are passed over,
    // so the order of the match list decides which of them receives the lines.
    for (const auto& match : Loaded.Role("UpdateBattleTeams").matchData().GetMatchList(competition))
        if (!firstOfDivision.contains(match->Division))
            firstOfDivision.Set(match->Division, match);
    for (const auto& team : teamList) {
        // The division comes from the club, so the two lines of one pairing may go to different
        // competitions. A line without a competition is logged, and the rest are still placed.
        int division = ConfClubExtensions::Division(team->teamCode);
        if (const auto* match = firstOfDivision.Find(division))
            (*match)->UpdateTeam(team);
        else
            BaseDebug::LogError(fmt::format(CompetitionsTexts::LogLineWithoutCompetition,
                                            EnumToString(team->TeamCode()), division, EnumToString(competition)));
    }
}

}  // namespace Pellagon::Battle
