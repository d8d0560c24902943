/*
 * Runs a four-team tournament from its fixed draw to its champion. Grouping lays out the three
 * group rounds, GetBattleTeams hands out a round's pairings, and UpdateNationalBattleResult books
 * the played games and then calls UpdateVsListForNextRound, which fills finalVs from the group
 * table after round 3 and names the champion after round 4. A drawn game holds that step back
 * until UpdateAfterClutch adds the deciding runs and calls it again. The table, the played games
 * and finalVs are shared by these steps, so their order matters.
 */
#include "competitions/CBCMatch.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "competitions/CompetitionsTexts.h"
#include "competitions/NationalManager.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/NamedEnum.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/core/BaseDebug.h"

namespace Pellagon {

namespace {

using T = ConfTeamEnum;

// Every pair meets once over the three group rounds, away team first.
constexpr std::array<std::array<std::pair<T, T>, 2>, 3> Draw{{
    {{{T::Z_AMERICA, T::Z_ASIA}, {T::Z_EUROPE, T::Z_OTHERREGION}}},
    {{{T::Z_AMERICA, T::Z_EUROPE}, {T::Z_ASIA, T::Z_OTHERREGION}}},
    {{{T::Z_AMERICA, T::Z_OTHERREGION}, {T::Z_ASIA, T::Z_EUROPE}}},
}};

constexpr int LastGroupRound = 3;

bool IsGroupRound(int round) { return round >= 1 && round <= LastGroupRound; }

// A schedule without a row counts as round 0, which is neither a group round nor the final, so the
// callers end in their logging branch instead of reading a missing row.
int RoundOf(const MatchSchedule& schedule) {
    auto row = schedule.CfgSchedule();
    return row ? row->Round : 0;
}

void LogRound(std::string_view operation, int round) {
    BaseDebug::LogError(fmt::format(CompetitionsTexts::LogRoundOutOfRange, "CBCMatch", operation, round));
}

bool Holds(const CBCVS& vs, ConfTeamEnum team) { return vs.AwayTeam == team || vs.HomeTeam == team; }

}  // namespace

std::vector<TeamVs> CBCMatch::GetBattleTeams(const MatchSchedule& schedule) const {
    const int round = RoundOf(schedule);
    std::vector<TeamVs> pairings;
    if (IsGroupRound(round)) {
        for (const CBCVS& vs : GetGroupStageVsList(round))
            pairings.emplace_back(vs.AwayTeam, vs.HomeTeam, 0, 0);
    } else if (round == FinalRound) {
        // Until the group stage is over the final has no teams; the look-ahead for the next game
        // asks for it every day before, and a match day without pairings is logged where it is played.
        if (finalVs.AwayTeam != ConfTeamEnum::NONE && finalVs.HomeTeam != ConfTeamEnum::NONE)
            pairings.emplace_back(finalVs.AwayTeam, finalVs.HomeTeam, 0, 0);
    } else {
        LogRound("GetBattleTeams", round);
    }
    return pairings;
}

void CBCMatch::Grouping(const Date&) {
    state = MatchScheduleState::PLAYING;
    CreateSchedule();
    // Emptied first because the loop below appends; a second Grouping would otherwise list each
    // pairing twice.
    groupStageVsList.clear();
    for (int round = 1; round <= LastGroupRound; ++round)
        for (const auto& [away, home] : Draw[static_cast<std::size_t>(round - 1)]) {
            groupStageVsList[round].push_back(CBCVS{away, home, -1, -1});
            SetNextVs(away, home);
        }
}

// Expects one call per group round: the table and roundScoreDict are added to, not replaced, so
// booking the same day again would count its games twice.
void CBCMatch::UpdateNationalBattleResult(const MatchSchedule& schedule, const std::vector<TeamVs>& teamVsList,
                                          const std::vector<TeamVsScore>& teamVsScores) {
    const int round = RoundOf(schedule);
    bool hasDraw = false;
    if (IsGroupRound(round)) {
        for (const TeamVs& vs : teamVsList) {
            hasDraw = hasDraw || vs.IsDraw;
            // Each side's losses are the other side's wins, hence the swapped arguments: with
            // HomeWin 1 and AwayWin 0 the home team gets 1 win and 0 losses, the away team 0 wins
            // and 1 loss.
            UpdateTeamWinLose(round, &vs, vs.HomeWin, vs.AwayWin, vs.AwayWin, vs.HomeWin);
        }
        std::vector<CBCVS>& played = roundScoreDict[round];
        for (const TeamVsScore& score : teamVsScores)
            played.push_back(CBCVS{score.AwayTeam, score.HomeTeam, score.AwayScore, score.HomeScore});
    } else if (round == FinalRound) {
        if (!teamVsScores.empty()) {
            finalVs.AwayScore = teamVsScores.front().AwayScore;
            finalVs.HomeScore = teamVsScores.front().HomeScore;
        }
        hasDraw = !teamVsList.empty() && teamVsList.front().IsDraw;
    } else {
        LogRound("UpdateNationalBattleResult", round);
    }
    // The step takes the number of the round to come: after round 3 it gets 4 and pairs the final,
    // after rounds 1 and 2 it gets 2 and 3 and changes nothing.
    UpdateVsListForNextRound(round == FinalRound, round + 1, hasDraw);
}

void CBCMatch::UpdateVsListForNextRound(bool finalRoundEnd, int round, bool thisRoundHasDraw) {
    // A drawn day waits for the clutch duel, which records the game and moves the tournament on.
    if (thisRoundHasDraw)
        return;
    if (finalRoundEnd) {
        const ConfTeamEnum winner = finalVs.AwayScore > finalVs.HomeScore   ? finalVs.AwayTeam
                                    : finalVs.HomeScore > finalVs.AwayScore ? finalVs.HomeTeam
                                                                            : ConfTeamEnum::NONE;
        SetChampion(winner);
        NationalManager::Instance().NationalMatchEnd(*this, Today(), ConfMatchEnum::CBC);
        return;
    }
    if (round != FinalRound)
        return;
    std::vector<ConfTeamEnum> ranked = RankedTeams();
    // With fewer than two teams in the table there is no final to pair, and finalVs stays as it
    // was.
    if (ranked.size() < 2)
        return;
    finalVs = CBCVS{ranked[0], ranked[1], -1, -1};
    SetNextVs(ranked[0], ranked[1]);
}

bool CBCMatch::HasUserAttend(int round) const {
    // The NONE checks below matter most for the final: until it is paired its sides are NONE too,
    // and a role without a team would otherwise count as taking part.
    const ConfTeamEnum team = MemberTeam();
    if (IsGroupRound(round)) {
        const auto* pairings = groupStageVsList.Find(round);
        return team != ConfTeamEnum::NONE && pairings &&
               std::any_of(pairings->begin(), pairings->end(), [&](const CBCVS& vs) { return Holds(vs, team); });
    }
    if (round == FinalRound)
        return team != ConfTeamEnum::NONE && Holds(finalVs, team);
    LogRound("HasUserAttend", round);
    return false;
}

void CBCMatch::UpdateAfterClutch(int round, ConfTeamEnum awayTeam, int awayScoreAdd, ConfTeamEnum homeTeam,
                                 int homeScoreAdd) {
    CBCVS* game = nullptr;
    if (round == FinalRound) {
        game = &finalVs;
    } else if (auto* played = roundScoreDict.Find(round)) {
        // Both sides must match in order; the same two teams with away and home swapped count as
        // not found.
        auto found = std::find_if(played->begin(), played->end(), [&](const CBCVS& vs) {
            return vs.AwayTeam == awayTeam && vs.HomeTeam == homeTeam;
        });
        game = found == played->end() ? nullptr : &*found;
    }
    if (game) {
        game->AwayScore += awayScoreAdd;
        game->HomeScore += homeScoreAdd;
        // Equal additions count as a home win in the table. From 4 to 4, a home addition of 1
        // makes the game 4 to 5 and books 1 win and +1 net runs for the home team, 1 loss and -1
        // for the away team.
        const bool homeWins = homeScoreAdd >= awayScoreAdd;
        AddToTable(awayTeam, homeWins ? 0 : 1, homeWins ? 1 : 0, awayScoreAdd - homeScoreAdd);
        AddToTable(homeTeam, homeWins ? 1 : 0, homeWins ? 0 : 1, homeScoreAdd - awayScoreAdd);
    } else {
        BaseDebug::LogError(fmt::format(CompetitionsTexts::LogPairingNotFound, "CBCMatch.UpdateAfterClutch",
                                        EnumToString(awayTeam), EnumToString(homeTeam), round));
    }
    // Passing false releases the step that the draw had held back.
    UpdateVsListForNextRound(round == FinalRound, round + 1, false);
}

std::vector<CBCVS> CBCMatch::GetGroupStageVsList(int round) const {
    const auto* pairings = groupStageVsList.Find(round);
    return pairings ? *pairings : std::vector<CBCVS>{};
}

void CBCMatch::UpdateTeamWinLose(int, const TeamVs* vs, int homeWinAdd, int homeLoseAdd, int awayWinAdd,
                                 int awayLoseAdd) {
    if (!vs)
        return;
    AddToTable(vs->AwayTeam, awayWinAdd, awayLoseAdd, vs->NetScore(vs->AwayTeam));
    AddToTable(vs->HomeTeam, homeWinAdd, homeLoseAdd, vs->NetScore(vs->HomeTeam));
}

// A team's first entry creates its row, which also fixes its place among tied teams in
// RankedTeams.
void CBCMatch::AddToTable(ConfTeamEnum team, int win, int lose, int net) {
    if (GroupRecord* record = groupWLSDict.Find(team)) {
        auto& [wins, losses, netRuns] = *record;
        wins += win;
        losses += lose;
        netRuns += net;
    } else {
        groupWLSDict.Set(team, GroupRecord{win, lose, net});
    }
}

std::vector<ConfTeamEnum> CBCMatch::RankedTeams() const {
    std::vector<std::pair<ConfTeamEnum, GroupRecord>> rows;
    for (const auto& [team, record] : groupWLSDict)
        rows.emplace_back(team, record);
    // Losses are not compared. Two wins with net 5 rank above two wins with net 3, and rows equal
    // in both keep their table order only because the sort is stable.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        const auto& [winsA, lossesA, netA] = a.second;
        const auto& [winsB, lossesB, netB] = b.second;
        return winsA != winsB ? winsA > winsB : netA > netB;
    });
    std::vector<ConfTeamEnum> teams;
    for (const auto& row : rows)
        teams.push_back(row.first);
    return teams;
}

std::vector<std::string> CBCMatch::SavedFaults() const {
    std::vector<std::string> faults = NationalMatch::SavedFaults();
    auto& config = ConfigManger::Instance();
    // NONE passes, since a final that is not yet paired has no teams. The key is the field's
    // number in the save layout, as 15 and 18 in SAVE_KEYS.
    auto check = [&](ConfTeamEnum team, int key, std::string_view field) {
        if (team != ConfTeamEnum::NONE && !config.GetConfTeamByID(team))
            faults.push_back(fmt::format(CompetitionsTexts::SavedTeamWithoutRow, key, field, EnumValue(team)));
    };
    for (const auto& [round, pairings] : groupStageVsList)
        for (const CBCVS& vs : pairings) {
            check(vs.AwayTeam, 15, "groupStageVsList");
            check(vs.HomeTeam, 15, "groupStageVsList");
        }
    check(finalVs.AwayTeam, 11, "finalVs");
    check(finalVs.HomeTeam, 11, "finalVs");
    for (const auto& [team, record] : groupWLSDict)
        check(team, 18, "groupWLSDict");
    return faults;
}

}  // namespace Pellagon
