/*
 * Runs the tournament from the draw through the group rounds and knockouts to the champion.
 * Grouping sets up the schedules and groups, and GetBattleTeams then gives each day's games from
 * the groups or from the pairing list of the round. Results come back through
 * UpdateNationalBattleResult, which records them and lets UpdateVsListForNextRound build the next
 * round from the winners. A day with a draw stops there until UpdateAfterClutch records the
 * missing game and takes the same step. Each stage reads the lists the stage before it left, so
 * the rounds have to be played in order.
 */
#include "competitions/WBCMatch.h"

#include <algorithm>

#include <fmt/format.h>

#include "competitions/CompetitionsTexts.h"
#include "competitions/NationalManager.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/NamedEnum.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/RandUtil.h"
#include "foundation/util/Utility.h"
#include "state/FastLink.h"
#include "state/LoadedRole.h"
#include "state/RoleData.h"
#include "state/rules/NationalUtil.h"

namespace Pellagon {

namespace {

// A schedule without a configured row counts as round 0, which UpdateNationalBattleResult refuses
// as out of range.
int RoundOf(const MatchSchedule& schedule) {
    auto row = schedule.CfgSchedule();
    return row ? row->Round : 0;
}

bool IsGroupRound(int round) { return round >= 1 && round <= WBCMatch::LastGroupRound; }

void LogNotFound(std::string_view operation, const TeamVs& vs, int round) {
    BaseDebug::LogError(fmt::format(CompetitionsTexts::LogPairingNotFound, operation, EnumToString(vs.AwayTeam),
                                    EnumToString(vs.HomeTeam), round));
}

void AppendPairings(std::vector<TeamVs>& pairings, const std::vector<WBCVs>& list) {
    for (const WBCVs& vs : list)
        pairings.emplace_back(vs.AwayTeam, vs.HomeTeam, 0, 0);
}

bool AnyHolds(const std::vector<WBCVs>& list, ConfTeamEnum team) {
    return std::any_of(list.begin(), list.end(), [&](const WBCVs& vs) { return vs.Holds(team); });
}

// Winners keep the order of their pairings, which decides who meets whom in the next stage. An
// undecided pairing is left out, so callers have to check the count before they index the result.
std::vector<ConfTeamEnum> Winners(const std::vector<WBCVs>& list) {
    std::vector<ConfTeamEnum> winners;
    for (const WBCVs& vs : list)
        if (ConfTeamEnum winner = vs.GetWinner(); winner != ConfTeamEnum::NONE)
            winners.push_back(winner);
    return winners;
}

}  // namespace

std::vector<TeamVs> WBCMatch::GetBattleTeams(const MatchSchedule& schedule) const {
    const int round = RoundOf(schedule);
    std::vector<TeamVs> pairings;
    // Round 0 also takes this branch; without a row each group returns an empty list, so the day
    // has no games.
    if (round < KnockoutRound) {
        for (const WBCGroup& group : groupList) {
            std::vector<TeamVs> day = group.GetTeamVsList(schedule);
            pairings.insert(pairings.end(), day.begin(), day.end());
        }
    } else if (round == KnockoutRound && singleKnockouts.size() >= 2) {
        AppendPairings(pairings, singleKnockouts[0]);
        AppendPairings(pairings, singleKnockouts[1]);
    } else if (round == SemiFinalRound) {
        AppendPairings(pairings, semiFinalVsList);
    } else if (round == FinalRound) {
        AppendPairings(pairings, finalVsList);
    }
    return pairings;
}

void WBCMatch::Grouping(const Date& date) {
    std::vector<ConfTeamEnum> teams = NationalManager::Instance().GetAllWbcTeams();
    const ConfTeamEnum memberTeam = LoadedRole::NationalTeamOn(date);
    // Only a configured team is placed by hand; any other membership takes no part.
    const bool placed =
        memberTeam != ConfTeamEnum::NONE && std::find(teams.begin(), teams.end(), memberTeam) != teams.end();
    const std::size_t needed = static_cast<std::size_t>(GroupCount * WBCGroup::Size);
    // Tested before the state, the schedules or the groups change, so a shortage of teams leaves
    // the tournament as it was.
    if (teams.size() < needed) {
        BaseDebug::LogError(fmt::format(CompetitionsTexts::LogTooFewWbcTeams, teams.size(), needed));
        return;
    }
    state = MatchScheduleState::PLAYING;
    CreateSchedule();
    groupList.clear();
    Utility::Shuffle(teams);
    // The member's team leaves the draw because it is placed by hand below. Kept in the list, it
    // could be drawn a second time; left to the shuffle alone, it could miss out when more teams
    // are configured than there are places.
    if (placed)
        teams.erase(std::find(teams.begin(), teams.end(), memberTeam));
    BaseDebug::Log(fmt::format(CompetitionsTexts::LogWbcTeamsLeft, teams.size()));
    const int memberGroup = RandUtil::Range(0, GroupCount);
    auto next = teams.begin();
    for (int i = 0; i < GroupCount; ++i) {
        std::vector<ConfTeamEnum> members;
        // The member's team goes in first and so holds place 1 of its group, the place that
        // matchup entries name as 1.
        if (placed && i == memberGroup)
            members.push_back(memberTeam);
        // The member's group draws four teams and each other group five, so 19 drawn teams and the
        // member fill the 20 places. Without a placed team all 20 are drawn. Teams beyond that
        // number take no part.
        while (members.size() < static_cast<std::size_t>(WBCGroup::Size))
            members.push_back(*next++);
        WBCGroup group;
        group.Group = i + 1;
        group.SetTeams(std::move(members));
        groupList.push_back(std::move(group));
    }
}

void WBCMatch::UpdateNationalBattleResult(const MatchSchedule& schedule, const std::vector<TeamVs>& teamVsList,
                                          const std::vector<TeamVsScore>&) {
    const int round = RoundOf(schedule);
    if (round < 1 || round > FinalRound) {
        BaseDebug::LogError(fmt::format(CompetitionsTexts::LogRoundOutOfRange, "WBCMatch",
                                        "UpdateNationalBattleResult", round));
        return;
    }
    bool hasDraw = false;
    for (const TeamVs& vs : teamVsList) {
        if (vs.IsDraw) {
            // Only the drawn game is left unrecorded; the other games of the same day still count.
            hasDraw = true;
            continue;
        }
        const ConfTeamEnum winner = vs.AwayWin ? vs.AwayTeam : vs.HomeTeam;
        const ConfTeamEnum loser = vs.AwayWin ? vs.HomeTeam : vs.AwayTeam;
        if (IsGroupRound(round)) {
            // A group is found only when it holds both teams, so a pairing across two groups is
            // logged and changes no table.
            if (WBCGroup* group = GroupOf(vs.AwayTeam, vs.HomeTeam))
                UpdateTeamWinLose(round, group, winner, loser);
            else
                LogNotFound("WBCMatch.UpdateNationalBattleResult", vs, round);
        } else if (WBCVs* pairing = StagePairing(round, vs.AwayTeam, vs.HomeTeam)) {
            // The champion has to be set before the call after the loop, which hands this match to
            // NationalMatchEnd.
            if (round == FinalRound)
                SetChampion(winner);
            UpdateTeamWinLose(round, pairing, winner, loser);
        } else {
            LogNotFound("WBCMatch.UpdateNationalBattleResult", vs, round);
        }
    }
    // Called once after the loop, so the next round is built from all the recorded games of the
    // day and not from a half-filled table.
    UpdateVsListForNextRound(round == FinalRound, round + 1, hasDraw);
}

void WBCMatch::UpdateVsListForNextRound(bool finalRoundEnd, int round, bool thisRoundHasDraw) {
    // Cleared before the draw test and before any pairing is offered, so the role keeps no old
    // pairing while a duel is pending, or when its team is not in the next round.
    nextVs = {ConfTeamEnum::NONE, ConfTeamEnum::NONE};
    // A drawn day waits for the clutch duel, which records the game and moves the tournament on.
    if (thisRoundHasDraw)
        return;
    if (finalRoundEnd) {
        NationalManager::Instance().NationalMatchEnd(*this, Today(), ConfMatchEnum::WBC);
        return;
    }
    if (round <= LastGroupRound)
        MakeGroupPairings(round);
    else if (round == KnockoutRound)
        MakeKnockouts();
    else if (round == SemiFinalRound)
        MakeSemiFinals();
    else if (round == FinalRound)
        MakeFinal();
}

// Looks at who is in the round, not at who plays on a certain day: in a group round, membership of
// a group is enough. For a later round the answer is false until its pairings have been made.
bool WBCMatch::HasUserAttend(int round) const {
    const ConfTeamEnum team = MemberTeam();
    if (team == ConfTeamEnum::NONE)
        return false;
    if (IsGroupRound(round))
        return std::any_of(groupList.begin(), groupList.end(), [&](const WBCGroup& g) { return g.Contains(team); });
    if (round == KnockoutRound)
        return std::any_of(singleKnockouts.begin(), singleKnockouts.end(),
                           [&](const std::vector<WBCVs>& list) { return AnyHolds(list, team); });
    if (round == SemiFinalRound)
        return AnyHolds(semiFinalVsList, team);
    if (round == FinalRound)
        return AnyHolds(finalVsList, team);
    return false;
}

void WBCMatch::UpdateAfterClutch(int round, ConfTeamEnum awayTeam, int awayScore, ConfTeamEnum homeTeam,
                                 int homeScore) {
    // Equal scores record no game, yet the step to the next round below is still taken.
    if (awayScore != homeScore) {
        const ConfTeamEnum winner = awayScore > homeScore ? awayTeam : homeTeam;
        const ConfTeamEnum loser = awayScore > homeScore ? homeTeam : awayTeam;
        if (IsGroupRound(round)) {
            UpdateTeamWinLose(round, GroupOf(awayTeam, homeTeam), winner, loser);
        } else if (WBCVs* pairing = StagePairing(round, awayTeam, homeTeam)) {
            if (round == FinalRound)
                SetChampion(winner);
            UpdateTeamWinLose(round, pairing, winner, loser);
        }
    }
    UpdateVsListForNextRound(round == FinalRound, round + 1, false);
}

std::vector<std::string> WBCMatch::SavedFaults() const {
    std::vector<std::string> faults = NationalMatch::SavedFaults();
    auto& config = ConfigManger::Instance();
    // Each place where a team is stored is tested by itself, so one team without a row is reported
    // once for every list entry that names it, with the key and field of that list.
    auto check = [&](ConfTeamEnum team, int key, std::string_view field) {
        if (!config.GetConfTeamByID(team))
            faults.push_back(fmt::format(CompetitionsTexts::SavedTeamWithoutRow, key, field, EnumValue(team)));
    };
    for (const WBCGroup& group : groupList) {
        if (group.Teams.size() != static_cast<std::size_t>(WBCGroup::Size))
            faults.push_back(fmt::format(CompetitionsTexts::SavedGroupNotOfFive, group.Group, group.Teams.size()));
        for (ConfTeamEnum team : group.Teams)
            check(team, 15, "groupList");
    }
    auto checkList = [&](const std::vector<WBCVs>& list, int key, std::string_view field) {
        for (const WBCVs& vs : list) {
            check(vs.AwayTeam, key, field);
            check(vs.HomeTeam, key, field);
        }
    };
    for (const auto& list : singleKnockouts)
        checkList(list, 17, "singleKnockouts");
    checkList(semiFinalVsList, 18, "semiFinalVsList");
    checkList(finalVsList, 19, "finalVsList");
    return faults;
}

// The pointers lead into singleKnockouts itself, so they must not be kept across MakeKnockouts,
// which refills it. Both are nullptr before the knockouts are made; afterwards they are set even
// if the lists are empty.
void WBCMatch::GetSingleKnockout(const std::vector<WBCVs>*& group1, const std::vector<WBCVs>*& group2) const {
    const bool made = singleKnockouts.size() >= 2;
    group1 = made ? &singleKnockouts[0] : nullptr;
    group2 = made ? &singleKnockouts[1] : nullptr;
}

WBCVs* WBCMatch::FindWbcVs(std::vector<WBCVs>& list, ConfTeamEnum teamA, ConfTeamEnum teamB) {
    auto found = std::find_if(list.begin(), list.end(), [&](const WBCVs& vs) { return vs.Holds(teamA, teamB); });
    return found == list.end() ? nullptr : &*found;
}

// A null group is ignored, which UpdateAfterClutch relies on when it passes on the result of
// GroupOf untested.
void WBCMatch::UpdateTeamWinLose(int, WBCGroup* group, ConfTeamEnum winTeam, ConfTeamEnum loseTeam) {
    if (group)
        group->UpdateWinAndLose(winTeam, loseTeam);
}

void WBCMatch::UpdateTeamWinLose(int, WBCVs* vs, ConfTeamEnum winTeam, ConfTeamEnum) {
    if (vs)
        vs->UpdateWin(winTeam);
}

WBCGroup* WBCMatch::GroupOf(ConfTeamEnum teamA, ConfTeamEnum teamB) {
    auto found = std::find_if(groupList.begin(), groupList.end(),
                              [&](const WBCGroup& group) { return group.Contains(teamA) && group.Contains(teamB); });
    return found == groupList.end() ? nullptr : &*found;
}

// The knockout round is split over two lists, so both are searched. A group round gives nullptr,
// since its games are counted in the groups' tables.
WBCVs* WBCMatch::StagePairing(int round, ConfTeamEnum teamA, ConfTeamEnum teamB) {
    if (round == KnockoutRound) {
        for (auto& list : singleKnockouts)
            if (WBCVs* vs = FindWbcVs(list, teamA, teamB))
                return vs;
        return nullptr;
    }
    if (round == SemiFinalRound)
        return FindWbcVs(semiFinalVsList, teamA, teamB);
    if (round == FinalRound)
        return FindWbcVs(finalVsList, teamA, teamB);
    return nullptr;
}

// The role's next pairing in the coming group round: the first running schedule of that round.
void WBCMatch::MakeGroupPairings(int round) {
    for (const auto& schedule : _schedules) {
        if (schedule->state != MatchScheduleState::PLAYING || RoundOf(*schedule) != round)
            continue;
        for (const WBCGroup& group : groupList)
            for (const TeamVs& vs : group.GetTeamVsList(*schedule))
                SetNextVs(vs.AwayTeam, vs.HomeTeam);
        // Stopping at the first match keeps a later day of the same round from replacing the
        // pairing of the earlier one.
        return;
    }
}

// Group 1 meets group 2 and group 3 meets group 4, each winner away at the other's runner-up.
void WBCMatch::MakeKnockouts() {
    // Old pairings are dropped and both lists exist from here on, even if the group count is wrong
    // and they stay empty.
    singleKnockouts.assign(2, {});
    if (groupList.size() != static_cast<std::size_t>(GroupCount))
        return;
    for (std::size_t list = 0; list < 2; ++list) {
        std::vector<ConfTeamEnum> first = groupList[list * 2].GetTop2Teams();
        std::vector<ConfTeamEnum> second = groupList[list * 2 + 1].GetTop2Teams();
        // List 0 comes from groups 1 and 2, list 1 from groups 3 and 4. In list 0 the first of
        // group 1 meets the second of group 2, then the second of group 1 meets the first of group
        // 2, so teams of one group don't meet again in this round.
        singleKnockouts[list] = {WBCVs{first[0], second[1]}, WBCVs{first[1], second[0]}};
    }
    for (const auto& list : singleKnockouts)
        for (const WBCVs& vs : list)
            SetNextVs(vs.AwayTeam, vs.HomeTeam);
}

void WBCMatch::MakeSemiFinals() {
    std::vector<ConfTeamEnum> winners;
    for (const auto& list : singleKnockouts) {
        std::vector<ConfTeamEnum> listWinners = Winners(list);
        winners.insert(winners.end(), listWinners.begin(), listWinners.end());
    }
    // One undecided knockout leaves three winners. The return then keeps the indexes below within
    // range and leaves semiFinalVsList as it was.
    if (winners.size() != 4) {
        BaseDebug::LogError(fmt::format(CompetitionsTexts::LogWrongWinnerCount, winners.size(), SemiFinalRound, 4));
        return;
    }
    // Winners 0 and 1 come from the first knockout list, 2 and 3 from the second. Pairing 0 with 3
    // and 1 with 2 makes each semi-final a meeting of the two lists, so two winners from the same
    // list can only meet in the final.
    semiFinalVsList = {WBCVs{winners[0], winners[3]}, WBCVs{winners[1], winners[2]}};
    for (const WBCVs& vs : semiFinalVsList)
        SetNextVs(vs.AwayTeam, vs.HomeTeam);
}

void WBCMatch::MakeFinal() {
    std::vector<ConfTeamEnum> winners = Winners(semiFinalVsList);
    // Both semi-finals need a winner; otherwise finalVsList stays unchanged and no next pairing is
    // offered.
    if (winners.size() != 2) {
        BaseDebug::LogError(fmt::format(CompetitionsTexts::LogWrongWinnerCount, winners.size(), FinalRound, 2));
        return;
    }
    finalVsList = {WBCVs{winners[0], winners[1]}};
    SetNextVs(winners[0], winners[1]);
}

}  // namespace Pellagon
