/*
 * Builds each later round of a playoff bracket from the series results of the rounds before it.
 * UpdateVsListForNextRound drives it: it first collects the clubs for the loser groups in
 * loser1Set and loser2Set, then, once the previous round is over, writes the new round's pairings
 * into playoffVsListDict, which the next round's step reads in turn. GetLosers reads the
 * loser-group pairing back out of the same dictionary.
 */
#include "competitions/CLBPlayoffMatch.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "competitions/CompetitionsTexts.h"

namespace Pellagon {
namespace {

// NONE stands for a series without such a side yet and is skipped. The duplicate check lets the
// Note methods run again and again over the same round without growing a group past its clubs.
void AddOnce(std::vector<int>& group, ConfTeamEnum club) {
    if (club != ConfTeamEnum::NONE && std::find(group.begin(), group.end(), EnumValue(club)) == group.end())
        group.push_back(EnumValue(club));
}

}  // namespace

std::optional<TeamVs> CLBPlayoffMatch::GetLosers(int round, int& loserPhase, std::optional<int>& awayScore,
                                                 std::optional<int>& homeScore) const {
    // The outputs are set before the first return, so a caller that gets nullopt still finds
    // defined values: round 4 gives phase 1, round 5 phase 2, any other round -1, and both scores
    // start at -1.
    loserPhase = round == 4 ? 1 : round == 5 ? 2 : -1;
    awayScore = homeScore = -1;
    const std::vector<PlayoffVs>* pairings = playoffVsListDict.Find(round);
    if (!pairings)
        return std::nullopt;
    auto group = std::find_if(pairings->begin(), pairings->end(), [](const PlayoffVs& vs) { return vs.IsLoserGroup; });
    if (group == pairings->end())
        return std::nullopt;
    awayScore = GetBigScore(EnumValue(group->AwayTeam), round);
    homeScore = GetBigScore(EnumValue(group->HomeTeam), round);
    TeamVs losers(group->AwayTeam, group->HomeTeam, 0, 0);
    losers.IsLoserGroup = true;
    return losers;
}

void CLBPlayoffMatch::UpdateVsListForNextRound(bool lastRoundEnd, int round) {
    // The argument is the round to be paired, so 4 looks at the semi-finals of round 3. This has
    // to come before the switch, whose cases 4 and 5 throw unless the matching group holds two
    // clubs.
    if (round == 4)
        NoteFirstLoserGroup();
    if (round == 5)
        NoteSecondLoserGroup();
    if (!lastRoundEnd)
        return;
    bool clubWaits = false;
    switch (round) {
        case 2: playoffVsListDict[2] = DivisionFinals(2); break;
        case 3: playoffVsListDict[3] = SemiFinals(); break;
        case 4: playoffVsListDict[4] = WinnersFinalAndFirstLoserGroup(); break;
        case 5:
            playoffVsListDict[5] = {SecondLoserGroup()};
            // The winner of the winners' final has no series in round 5. The NONE check is needed
            // because SideOf also returns NONE, which would equal a missing club.
            clubWaits = MyClub() != ConfTeamEnum::NONE && SideOf(4, false, PlayoffRoundState::WIN) == MyClub();
            break;
        case 6: playoffVsListDict[6] = {Final()}; break;
        // Round 7 is never played; reaching it means the final of round 6 is over, so there is no
        // opponent to refresh.
        case 7: CrownChampion(); return;
        default: return;
    }
    RefreshOpponent(round, clubWaits);
}

void CLBPlayoffMatch::NoteFirstLoserGroup() {
    if (const std::vector<PlayoffVs>* semis = playoffVsListDict.Find(3))
        for (const PlayoffVs& vs : *semis)
            AddOnce(loser1Set, SideWith(vs, 3, PlayoffRoundState::LOSE));
}

void CLBPlayoffMatch::NoteSecondLoserGroup() {
    if (const std::vector<PlayoffVs>* pairings = playoffVsListDict.Find(4))
        for (const PlayoffVs& vs : *pairings) {
            // Checking one side is enough: the first loser group pairs the two clubs of loser1Set,
            // and the winners' final has neither. From the former the winner goes on, from the
            // latter the loser. Whichever series ends first puts its club first in loser2Set, and
            // so first in the round 5 pairing.
            bool firstLoserGroup =
                std::find(loser1Set.begin(), loser1Set.end(), EnumValue(vs.AwayTeam)) != loser1Set.end();
            AddOnce(loser2Set, SideWith(vs, 4, firstLoserGroup ? PlayoffRoundState::WIN : PlayoffRoundState::LOSE));
        }
}

std::vector<PlayoffVs> CLBPlayoffMatch::SemiFinals() const {
    std::vector<Winner> champions = RequireWinners(3, 4);
    return {PlayoffVs(champions[0].club, champions[1].club), PlayoffVs(champions[2].club, champions[3].club)};
}

std::vector<PlayoffVs> CLBPlayoffMatch::WinnersFinalAndFirstLoserGroup() const {
    std::vector<Winner> winners = RequireWinners(4, 2);
    if (loser1Set.size() != 2)
        throw std::runtime_error(fmt::format(CompetitionsTexts::PlayoffLoserGroupSize, 4, EnumToString(MatchId),
                                             loser1Set.size()));
    return {PlayoffVs(winners[0].club, winners[1].club),
            PlayoffVs(static_cast<ConfTeamEnum>(loser1Set[0]), static_cast<ConfTeamEnum>(loser1Set[1]), true)};
}

PlayoffVs CLBPlayoffMatch::SecondLoserGroup() const {
    if (loser2Set.size() != 2)
        throw std::runtime_error(fmt::format(CompetitionsTexts::PlayoffLoserGroupSize, 5, EnumToString(MatchId),
                                             loser2Set.size()));
    return PlayoffVs(static_cast<ConfTeamEnum>(loser2Set[0]), static_cast<ConfTeamEnum>(loser2Set[1]), true);
}

PlayoffVs CLBPlayoffMatch::Final() const {
    // Round 4 holds two pairings, and the loser-group flag picks the winners' final out of them.
    // If both finalists are missing, the error below names this one.
    ConfTeamEnum winnersFinalWinner = SideOf(4, false, PlayoffRoundState::WIN);
    ConfTeamEnum secondGroupWinner = SideOf(5, true, PlayoffRoundState::WIN);
    if (winnersFinalWinner == ConfTeamEnum::NONE || secondGroupWinner == ConfTeamEnum::NONE)
        throw std::runtime_error(fmt::format(CompetitionsTexts::PlayoffFinalistMissing, EnumToString(MatchId),
                                             winnersFinalWinner == ConfTeamEnum::NONE
                                                 ? CompetitionsTexts::WinnersFinalWinner
                                                 : CompetitionsTexts::SecondLoserGroupWinner));
    return PlayoffVs(winnersFinalWinner, secondGroupWinner, false);
}

ConfTeamEnum CLBPlayoffMatch::SideOf(int round, bool loserGroup, PlayoffRoundState state) const {
    if (const std::vector<PlayoffVs>* pairings = playoffVsListDict.Find(round))
        for (const PlayoffVs& vs : *pairings)
            if (vs.IsLoserGroup == loserGroup)
                if (ConfTeamEnum club = SideWith(vs, round, state); club != ConfTeamEnum::NONE)
                    return club;
    return ConfTeamEnum::NONE;
}

}  // namespace Pellagon
