/*
 * Drives a playoff from its first pairings to its champion, leaving the shape of each later round
 * to the derived bracket. StartSeason checks the configuration, then creates the schedules and the
 * opening pairings. After a game day or a clutch duel the wins are counted on the clubs' lines,
 * series that reached the needed wins are closed, and CloseOrMoveRound either asks the bracket for
 * the next round or puts the round off by a day. Pairings live in playoffVsListDict by round,
 * series states on the clubs' lines. Failures while starting or moving on end in Abandon instead
 * of reaching the caller.
 */
#include "competitions/PlayoffCompetition.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "competitions/CompetitionsPorts.h"
#include "competitions/CompetitionsTexts.h"
#include "competitions/SeasonSummaryResult.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/ConfAchvTriggerEnum.h"
#include "foundation/config/enums/ConfRoleStatEnum.h"
#include "foundation/core/BaseDebug.h"
#include "state/DayEventResults.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/StatePorts.h"
#include "state/rules/TeamUtil.h"

namespace Pellagon {
namespace {

// For callers that cannot go on without the round or the number of games. DoBattle and
// ScheduleOfRound read the row themselves, because they have an answer for a missing one.
ConfRow<ConfSchedule> RowOf(const MatchBase& match, const MatchSchedule& schedule) {
    ConfRow<ConfSchedule> row = schedule.CfgSchedule();
    if (!row)
        throw std::logic_error(
            fmt::format(CompetitionsTexts::PlayoffScheduleWithoutRow, schedule.scheduleId, EnumToString(match.MatchId)));
    return row;
}

// NONE has two meanings here: the club is not in the pairing, or its opponent is not known yet, as
// in a bye. Use Holds to tell them apart.
ConfTeamEnum OtherSide(const PlayoffVs& vs, ConfTeamEnum club) {
    if (club == ConfTeamEnum::NONE)
        return ConfTeamEnum::NONE;
    if (vs.AwayTeam == club)
        return vs.HomeTeam;
    if (vs.HomeTeam == club)
        return vs.AwayTeam;
    return ConfTeamEnum::NONE;
}

// The NONE test keeps a role without a club from matching the open side of a bye.
bool Holds(const PlayoffVs& vs, ConfTeamEnum club) {
    return club != ConfTeamEnum::NONE && (vs.AwayTeam == club || vs.HomeTeam == club);
}

std::optional<ConfAchvTriggerEnum> ChampionTrigger(ConfMatchEnum league) {
    switch (league) {
        case ConfMatchEnum::CLB: return ConfAchvTriggerEnum::CLB_CHAMPION;
        case ConfMatchEnum::MiPB: return ConfAchvTriggerEnum::MiPB_CHAMPION;
        case ConfMatchEnum::MPB: return ConfAchvTriggerEnum::MPB_CHAMPION;
        default: return std::nullopt;
    }
}

}  // namespace

std::vector<TeamVs> PlayoffCompetition::GetBattleTeams(const MatchSchedule& schedule) const {
    return *GetVsTeamsForRound(RowOf(*this, schedule)->Round, true, false);
}

void PlayoffCompetition::CreateSchedule() {
    const Date today = FastLink::Today();
    for (const auto& row : ConfigManger::Instance().GetConfSchedulesByMatchId(EnumValue(MatchId), Stage)) {
        const Date start = today.AddDays(row->DaySinceStart);
        auto schedule = std::make_shared<MatchSchedule>();
        schedule->Init(row->Id, start, start.AddDays(row->DaySinceStart - 1), MatchScheduleState::INIT);
        _schedules.push_back(std::move(schedule));
    }
    // KeepLaterRoundsAfter relies on this date order. The stable sort leaves rounds that start on
    // the same day in table order.
    std::stable_sort(_schedules.begin(), _schedules.end(),
                     [](const auto& a, const auto& b) { return a->startDate < b->startDate; });
}

// Sets up the whole playoff in one go: clubs, configuration check, schedules, opening pairings. An
// exception from any of these steps abandons the playoff, so the caller does not see it.
void PlayoffCompetition::StartSeason(const Date& date) {
    state = MatchScheduleState::PLAYING;
    startDate = date;
    _teamDatas.clear();
    try {
        // Every check that can fail runs before the playoff changes anything of the role's.
        auto clubs = TeamUtil::GetPlayoffClubs(MatchId);
        CheckConfiguredRounds();
        // The clubs are taken over only after the rounds were checked; a failed check leaves the
        // list empty. CreateVsListForR1 needs them in place.
        _teamDatas = std::move(clubs);
        CreateSchedule();
        CreateVsListForR1();
    } catch (const std::exception& e) {
        Abandon(e.what());
    }
}

// Plays the day through the base class only if the round has a pairing list and both clubs of each
// pairing have a line. An open bye fails this test, so a round whose opponents were not filled in
// is abandoned rather than played.
void PlayoffCompetition::DoBattle(MatchSchedule& schedule) {
    ConfRow<ConfSchedule> row = schedule.CfgSchedule();
    const std::vector<PlayoffVs>* pairings = row ? playoffVsListDict.Find(row->Round) : nullptr;
    const bool complete = pairings && std::all_of(pairings->begin(), pairings->end(), [&](const PlayoffVs& vs) {
        return GetTeamData(EnumValue(vs.AwayTeam)) && GetTeamData(EnumValue(vs.HomeTeam));
    });
    if (!complete) {
        Abandon(fmt::format(CompetitionsTexts::PlayoffRoundNotPlayable, row ? row->Round : 0, schedule.scheduleId));
        return;
    }
    PlayoffMatch::DoBattle(schedule);
}

// Turns the starting bracket into stored pairings, then works out where the role's club stands:
// its first opponent, the contract goal and the coach's count of years without playoffs.
void PlayoffCompetition::CreateVsListForR1() {
    TeamUtil::PlayoffBracket start = TeamUtil::CreatePlayoffR1(MatchId, _teamDatas);
    int round = 1;
    for (const auto& list : {start.r1List, start.r2List}) {
        if (list) {
            std::vector<PlayoffVs>& pairings = playoffVsListDict[round];
            for (const TeamVs& vs : *list)
                pairings.emplace_back(vs.AwayTeam, vs.HomeTeam, vs.AwaySeed, vs.HomeSeed);
        }
        // Counts on even when a list is absent, so the second list is stored under round 2 in
        // either case.
        ++round;
    }
    const ConfTeamEnum me = MyClub();
    nextMyTeamVs = ConfTeamEnum::NONE;
    bool reached = false;
    for (const auto& [round, pairings] : playoffVsListDict)
        for (const PlayoffVs& vs : pairings)
            if (Holds(vs, me)) {
                // Kept apart from the opponent because a club with a bye has reached the playoffs
                // although its opponent is still NONE.
                reached = true;
                nextMyTeamVs = OtherSide(vs, me);
            }
    BaseDebug::Log(fmt::format(CompetitionsTexts::LogPlayoffNextOpponent, EnumToString(MatchId),
                               EnumToString(nextMyTeamVs)));
    auto role = FastLink::RoleData();
    if (role && playoffVsListDict.Find(1)) {
        if (reached) {
            CompetitionsPorts::ContractGoals.Get()->UpdateGoalProgress(ConfPersonalGoalTypeEnum::G_GOTO_PLAYOFF, 1);
            role->ResetCoachNoPlayOffYears();
        } else {
            role->AddCoachNoPlayOffYears();
        }
    }
    // Round 0 marks a club that did not qualify; SetEliminated sends no message for it.
    if (!reached)
        SetEliminated(0);
}

// A bracket has to override this. If it does not, the exception is caught in CloseOrMoveRound and
// the playoff is abandoned after its first game day.
void PlayoffCompetition::UpdateVsListForNextRound(bool, int) {
    throw std::logic_error(fmt::format(CompetitionsTexts::NextRoundNotImplemented, EnumToString(MatchId)));
}

// Books the day's games on the clubs' lines and tries to end each series, then judges the round
// once, after the loop, when all of the day's results are in.
void PlayoffCompetition::UpdatePlayoffBattleResult(MatchSchedule& schedule, const std::vector<TeamVs>& vsList) {
    const int round = RowOf(*this, schedule)->Round;
    const Date today = FastLink::Today();
    for (const TeamVs& vs : vsList) {
        auto away = GetTeamData(EnumValue(vs.AwayTeam));
        auto home = GetTeamData(EnumValue(vs.HomeTeam));
        if (!away || !home) {
            BaseDebug::LogError(fmt::format(CompetitionsTexts::LogPlayoffPairingWithoutLines,
                                            EnumToString(vs.AwayTeam), EnumToString(vs.HomeTeam), round,
                                            EnumToString(MatchId)));
            // Only this pairing is skipped; the other games of the day still count.
            continue;
        }
        // Has to come before TryEndRound, which uses both clubs' entries for the round without
        // testing that they exist.
        away->InitPlayoffRound(round);
        home->InitPlayoffRound(round);
        // A drawn game has neither flag set, so it adds no win and no loss and the series stays
        // open until a duel or another game.
        if (vs.AwayWin) {
            away->AddPlayoffWin(round);
            home->AddPlayoffLose(round);
        } else if (vs.HomeWin) {
            home->AddPlayoffWin(round);
            away->AddPlayoffLose(round);
        }
        TryEndRound(round, vs.IsDraw, today, schedule, *away, *home);
    }
    CloseOrMoveRound(round, schedule);
}

// Adds the game a clutch duel has settled and then takes the same path as a normal result: end the
// series if possible, then close or move the round.
void PlayoffCompetition::UpdateAfterClutch(int round, ConfTeamEnum awayTeamCode, int awayScore,
                                           ConfTeamEnum homeTeamCode, int homeScore) {
    auto away = GetTeamData(EnumValue(awayTeamCode));
    auto home = GetTeamData(EnumValue(homeTeamCode));
    if (!away || !home) {
        BaseDebug::LogError(fmt::format(CompetitionsTexts::LogPlayoffPairingWithoutLines, EnumToString(awayTeamCode),
                                        EnumToString(homeTeamCode), round, EnumToString(MatchId)));
        return;
    }
    // A duel can only settle a game of an open series; a decided one keeps the wins it ended with.
    if (IsDecided(awayTeamCode, round) || IsDecided(homeTeamCode, round)) {
        BaseDebug::LogWarning(fmt::format(CompetitionsTexts::LogPlayoffClutchAfterSeries, EnumToString(awayTeamCode),
                                          EnumToString(homeTeamCode), round, EnumToString(MatchId)));
        return;
    }
    away->InitPlayoffRound(round);
    home->InitPlayoffRound(round);
    // Equal scores add nothing to either club, yet the round is still looked at below.
    if (homeScore < awayScore) {
        away->AddPlayoffWin(round);
        home->AddPlayoffLose(round);
    } else if (awayScore < homeScore) {
        home->AddPlayoffWin(round);
        away->AddPlayoffLose(round);
    }
    BaseDebug::Log(fmt::format(CompetitionsTexts::LogPlayoffClutch, round, EnumToString(awayTeamCode), awayScore,
                               EnumToString(homeTeamCode), homeScore));
    std::shared_ptr<MatchSchedule> schedule = ScheduleOfRound(round);
    if (!schedule) {
        BaseDebug::Log(fmt::format(CompetitionsTexts::LogPlayoffClutchWithoutSchedule, EnumToString(MatchId), round));
        return;
    }
    // Passes false for the draw because the duel has replaced it; with true the series could not
    // end here.
    TryEndRound(round, false, FastLink::Today(), *schedule, *away, *home);
    CloseOrMoveRound(round, *schedule);
}

// Closes a series as soon as one club has the wins it needs, and sets both sides together so that
// a winner has a loser beside it. With 3 wins needed, 3:1 makes the first club WIN and the other
// LOSE, while 2:2 changes nothing.
void PlayoffCompetition::TryEndRound(int round, bool thisRoundHasDraw, const Date& date,
                                     const MatchSchedule& matchSchedule, TeamData& awayTeam, TeamData& homeTeam) {
    if (thisRoundHasDraw)
        return;
    PlayoffRound& away = *awayTeam.GetPlayoffRound(round);
    PlayoffRound& home = *homeTeam.GetPlayoffRound(round);
    // A series that is already decided keeps its states and dates.
    if (away.State != PlayoffRoundState::PLAYING || home.State != PlayoffRoundState::PLAYING)
        return;
    const int needed = WinsNeeded(RowOf(*this, matchSchedule)->BattleCount);
    if (away.Wins >= needed) {
        away.SetState(PlayoffRoundState::WIN, date);
        home.SetState(PlayoffRoundState::LOSE, date);
    } else if (home.Wins >= needed) {
        home.SetState(PlayoffRoundState::WIN, date);
        away.SetState(PlayoffRoundState::LOSE, date);
    }
}

// Stores the two division winners for the record; the contract goal advances once if the role's
// club is one of them.
void PlayoffCompetition::SetDivChampion(ConfTeamEnum teamCode1, ConfTeamEnum teamCode2) {
    divChampionCode1 = teamCode1;
    divChampionCode2 = teamCode2;
    const ConfTeamEnum me = MyClub();
    if (me != ConfTeamEnum::NONE && (teamCode1 == me || teamCode2 == me))
        CompetitionsPorts::ContractGoals.Get()->UpdateGoalProgress(ConfPersonalGoalTypeEnum::G_LEAGUE_DIV_CHAMPION, 1);
}

void PlayoffCompetition::SetFinalChampion(ConfTeamEnum teamCode) {
    finalChampion = teamCode;
    // The champion is stored for any club, but statistics, achievement and contract goal follow
    // only when it is the role's. The NONE test matters because MyClub also returns NONE for a
    // role without a club.
    if (teamCode == ConfTeamEnum::NONE || teamCode != MyClub())
        return;
    FastLink::RoleMiniData()->AddSeasonStatData(ConfRoleStatEnum::G_CHAMPION, 1);
    if (std::optional<ConfAchvTriggerEnum> trigger = ChampionTrigger(MatchId))
        StatePorts::AchvMgr.Get()->UpdateProgress(*trigger, 1, true);
    CompetitionsPorts::ContractGoals.Get()->UpdateGoalProgress(ConfPersonalGoalTypeEnum::G_LEAGUE_CHAMPION, 1);
}

void PlayoffCompetition::SetEliminated(int round) {
    // The first elimination stands. A club that loses in round 2 is reported when round 3 is
    // built; building round 4 reports it again with 3, which is ignored here.
    if (EliminatedRound >= 0)
        return;
    EliminatedRound = round;
    if (round >= 1)
        CompetitionsPorts::Messages.Get()->CreatePlayoffEliminatedMessage(round);
}

// Finds the club of a pairing whose series has the given state. With PLAYING both sides could
// match and the away club would be returned; WIN and LOSE belong to one side each.
ConfTeamEnum PlayoffCompetition::SideWith(const PlayoffVs& vs, int round, PlayoffRoundState state) const {
    if (SeriesState(vs.AwayTeam, round) == state)
        return vs.AwayTeam;
    if (SeriesState(vs.HomeTeam, round) == state)
        return vs.HomeTeam;
    return ConfTeamEnum::NONE;
}

// Lists the winners in the order of the round's pairings, with the seed of the side they won from
// and the pairing itself, from which the brackets read the division. Undecided series are left
// out, and a round without pairings gives an empty list.
std::vector<PlayoffCompetition::Winner> PlayoffCompetition::RoundWinners(int round) const {
    std::vector<Winner> winners;
    if (const std::vector<PlayoffVs>* pairings = playoffVsListDict.Find(round))
        for (const PlayoffVs& vs : *pairings) {
            ConfTeamEnum club = SideWith(vs, round, PlayoffRoundState::WIN);
            if (club != ConfTeamEnum::NONE)
                winners.push_back({club, club == vs.AwayTeam ? vs.AwaySeed : vs.HomeSeed, vs});
        }
    return winners;
}

// Takes the round to be built and counts the winners of the one before. The callers index the
// result directly, so a wrong number has to stop here.
std::vector<PlayoffCompetition::Winner> PlayoffCompetition::RequireWinners(int round, std::size_t needed) const {
    std::vector<Winner> winners = RoundWinners(round - 1);
    if (winners.size() != needed)
        throw std::runtime_error(fmt::format(CompetitionsTexts::PlayoffTooFewWinners, round, EnumToString(MatchId),
                                             needed, round - 1, winners.size()));
    return winners;
}

// Pairs the first two winners of each division. Divisions appear in the order their first winner
// was found: winners from divisions 1, 2, 1, 2 give the final of division 1 first, then that of
// division 2.
std::vector<PlayoffVs> PlayoffCompetition::DivisionFinals(int round) const {
    std::vector<std::pair<int, std::vector<Winner>>> groups;
    for (const Winner& winner : RoundWinners(round - 1)) {
        const int division = winner.pairing.Division();
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == division; });
        // The iterator returned by insert is used from here on, since growing the vector
        // invalidates the old ones.
        if (group == groups.end())
            group = groups.insert(groups.end(), {division, {}});
        group->second.push_back(winner);
    }
    std::vector<PlayoffVs> finals;
    for (const auto& [division, winners] : groups) {
        if (winners.size() < 2)
            throw std::runtime_error(fmt::format(CompetitionsTexts::PlayoffDivisionTooFewWinners, round,
                                                 EnumToString(MatchId), division, winners.size()));
        // The winner of the earlier pairing becomes the away side; the seeds are carried along,
        // not compared.
        finals.emplace_back(winners[0].club, winners[1].club, winners[0].seed, winners[1].seed);
    }
    return finals;
}

// Reads the role's next opponent from the pairings of the round, so these must be stored, byes
// filled in, before the call: an opponent that is still NONE looks the same as a club that is out.
// A caller passes clubWaits when the club sits the round out but remains in the playoff.
void PlayoffCompetition::RefreshOpponent(int round, bool clubWaits) {
    const ConfTeamEnum me = MyClub();
    nextMyTeamVs = ConfTeamEnum::NONE;
    if (const std::vector<PlayoffVs>* pairings = playoffVsListDict.Find(round))
        for (const PlayoffVs& vs : *pairings)
            if (Holds(vs, me))
                nextMyTeamVs = OtherSide(vs, me);
    // The club went out in the round before the one just built, hence the minus one.
    if (nextMyTeamVs == ConfTeamEnum::NONE && !clubWaits)
        SetEliminated(round - 1);
}

// Takes the winner of the first pairing of the last round. A final without a winner is logged and
// leaves finalChampion alone, but the season summary is added to the day's results in both cases,
// then without a champion team.
void PlayoffCompetition::CrownChampion() {
    const int last = LastRound();
    const std::vector<PlayoffVs>* finals = playoffVsListDict.Find(last);
    ConfTeamEnum champion =
        finals && !finals->empty() ? SideWith(finals->front(), last, PlayoffRoundState::WIN) : ConfTeamEnum::NONE;
    if (champion == ConfTeamEnum::NONE)
        BaseDebug::LogError(fmt::format(CompetitionsTexts::LogPlayoffNoFinalWinner, EnumToString(MatchId), last));
    else
        SetFinalChampion(champion);
    auto summary = std::make_shared<SeasonSummaryResult>();
    summary->SetChampionAndKings(champion == ConfTeamEnum::NONE ? nullptr : GetTeamData(EnumValue(champion)),
                                 CompetitionsPorts::SeasonKings.Get()->MakeAllKingPlayers(FastLink::Today().Year(),
                                                                                         MatchId));
    FastLink::Result()->SafeAdd(summary);
}

// Without a loaded summary the answer is NONE, which is why the callers test for it before
// comparing clubs.
ConfTeamEnum PlayoffCompetition::MyClub() {
    auto summary = FastLink::RoleMiniData();
    return summary ? static_cast<ConfTeamEnum>(summary->clubId) : ConfTeamEnum::NONE;
}

// Decides after each result whether the round is over. A finished round has the next one built; an
// unfinished one is played again a day later, with the following rounds pushed back where needed.
// Exceptions from the bracket are caught here and abandon the playoff.
void PlayoffCompetition::CloseOrMoveRound(int round, MatchSchedule& schedule) {
    try {
        if (IsThisRoundAllTeamFinished(round)) {
            // A second call for a round that has already ended must not build the next one again,
            // as this would overwrite its pairings or crown the champion twice. The state is
            // therefore set to END after the build, not before.
            if (schedule.state != MatchScheduleState::END)
                UpdateVsListForNextRound(true, round + 1);
            schedule.SetState(MatchScheduleState::END);
        } else {
            schedule.AddStartDate(1);
            KeepLaterRoundsAfter(schedule);
            // Tells the bracket that the round goes on; the MPB and MiPB brackets return at once
            // in this case.
            UpdateVsListForNextRound(false, round + 1);
        }
    } catch (const std::exception& e) {
        Abandon(e.what());
    }
}

// Keeps at least one day between the starts of consecutive rounds. If rounds start on days 5, 6
// and 9 and the first moves to day 6, the second goes to day 7 and the third stays on day 9.
void PlayoffCompetition::KeepLaterRoundsAfter(const MatchSchedule& moved) {
    // Compared by address, so the argument has to be the schedule held in the list, not a copy;
    // otherwise nothing is moved.
    auto at = std::find_if(_schedules.begin(), _schedules.end(), [&](const auto& s) { return s.get() == &moved; });
    if (at == _schedules.end())
        return;
    for (auto later = at + 1; later != _schedules.end(); ++later) {
        const Date earliest = (*(later - 1))->startDate.AddDays(1);
        if ((*later)->startDate < earliest)
            (*later)->startDate = earliest;
    }
}

// The table must list exactly rounds 1 to LastRound in that order. For a bracket of 4 rounds 1, 2,
// 3, 4 passes, while a gap, a repeated round or 1, 3, 2, 4 throws and StartSeason abandons the
// playoff.
void PlayoffCompetition::CheckConfiguredRounds() const {
    std::vector<int> rounds;
    for (const auto& row : ConfigManger::Instance().GetConfSchedulesByMatchId(EnumValue(MatchId), Stage))
        rounds.push_back(row->Round);
    std::vector<int> expected(static_cast<std::size_t>(LastRound()));
    for (std::size_t i = 0; i < expected.size(); ++i)
        expected[i] = static_cast<int>(i) + 1;
    if (rounds != expected)
        throw std::runtime_error(fmt::format(CompetitionsTexts::PlayoffRoundNotConfigured, EnumToString(MatchId),
                                             fmt::join(rounds, ", "), LastRound()));
}

// The common way out when a playoff cannot start, play or move on: the reason is logged before the
// competition is stopped.
void PlayoffCompetition::Abandon(const std::string& reason) {
    BaseDebug::LogError(fmt::format(CompetitionsTexts::LogPlayoffAbandoned, EnumToString(MatchId), reason));
    StopUnplayable();
}

// Returns the first schedule of that round, or nullptr. Schedules without a configuration row are
// passed over instead of raising an error as RowOf does.
std::shared_ptr<MatchSchedule> PlayoffCompetition::ScheduleOfRound(int round) const {
    for (const auto& schedule : _schedules)
        if (ConfRow<ConfSchedule> row = schedule->CfgSchedule(); row && row->Round == round)
            return schedule;
    return nullptr;
}

}  // namespace Pellagon
