/*
 * Answers questions about a playoff bracket from three saved sources: the pairings of each round,
 * the clubs' series in their TeamData lines, and the schedules. Whether a series is over is read
 * through SeriesState and IsDecided, from the clubs' lines and not from the pairings, so a bracket
 * has to keep the two in step. Construction and loading both refuse a stage other than PLAYOFF,
 * with the same text.
 */
#include "state/PlayoffMatch.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/core/BaseDebug.h"
#include "state/SaveFormatError.h"
#include "state/StateTexts.h"

namespace Pellagon {
namespace {

constexpr int PlayoffStage = static_cast<int>(MatchStage::PLAYOFF);

std::string WrongStage(ConfMatchEnum matchId, int stage) {
    return fmt::format("PlayoffMatch: competition {} has stage {}, a playoff is stage {}", EnumToString(matchId),
                       stage, PlayoffStage);
}

}  // namespace

PlayoffMatch::PlayoffMatch(ConfMatchEnum matchId, int stage, int division) : MatchBase(matchId, stage, division) {
    if (stage != PlayoffStage)
        throw std::invalid_argument(WrongStage(matchId, stage));
}

// The role's club is given as the home side, whichever side it has in the bracket. The search
// takes the first fitting schedule in list order, not the earliest date, so it relies on
// _schedules being in date order.
std::optional<NextTeamVs> PlayoffMatch::GetLeagueNextTeamVs(int myTeamId, const Date& today) const {
    if (finalChampion != ConfTeamEnum::NONE || nextMyTeamVs == ConfTeamEnum::NONE)
        return std::nullopt;
    NextTeamVs next{nextMyTeamVs, static_cast<ConfTeamEnum>(myTeamId), MatchStage::PLAYOFF, Date()};
    for (const auto& schedule : _schedules) {
        if (schedule->state != MatchScheduleState::END && schedule->startDate >= today) {
            next.StartDate = schedule->startDate;
            break;
        }
    }
    return next;
}

std::optional<TeamVs> PlayoffMatch::GetLosers(int, int&, std::optional<int>&, std::optional<int>&) const {
    throw std::logic_error(fmt::format(StateTexts::LosersNotImplemented, EnumToString(MatchId)));
}

std::optional<std::vector<TeamVs>> PlayoffMatch::GetVsTeamsForRound(int round, bool isForBattle,
                                                                     bool isCanNull) const {
    const std::vector<PlayoffVs>* pairings = playoffVsListDict.Find(round);
    if (!pairings) {
        if (isCanNull)
            return std::nullopt;
        throw std::logic_error(fmt::format(StateTexts::NoPairingsOfRound, round, EnumToString(MatchId)));
    }
    std::vector<TeamVs> list;
    for (const PlayoffVs& vs : *pairings) {
        // One decided club is enough to leave the series out of battle, whereas
        // IsThisRoundAllTeamFinished wants both decided.
        if (isForBattle && (IsDecided(vs.AwayTeam, round) || IsDecided(vs.HomeTeam, round)))
            continue;
        TeamVs& game = list.emplace_back(vs.AwayTeam, vs.HomeTeam, vs.AwaySeed, vs.HomeSeed);
        game.IsLoserGroup = vs.IsLoserGroup;
    }
    return list;
}

bool PlayoffMatch::IsThisRoundAllTeamFinished(int round) const {
    const std::vector<PlayoffVs>* pairings = playoffVsListDict.Find(round);
    if (!pairings)
        return false;
    return std::all_of(pairings->begin(), pairings->end(), [&](const PlayoffVs& vs) {
        return IsDecided(vs.AwayTeam, round) && IsDecided(vs.HomeTeam, round);
    });
}

// An empty list counts as no pairings here, though IsThisRoundAllTeamFinished calls such a round
// finished.
bool PlayoffMatch::HasVsTeamsForRound(int round) const {
    const std::vector<PlayoffVs>* pairings = playoffVsListDict.Find(round);
    return pairings && !pairings->empty();
}

bool PlayoffMatch::IsMatchScoreHiddenOnUI(ConfTeamEnum team1, ConfTeamEnum team2, int round, const Date& date) const {
    // A series that ended on the date itself keeps its score shown, as its last game belongs to
    // that day; so does one that is still open or missing.
    auto decidedBefore = [&](ConfTeamEnum team) {
        auto line = GetTeamData(EnumValue(team));
        const std::shared_ptr<PlayoffRound>* series = line ? line->_playoffRoundDict.Find(round) : nullptr;
        return series && IsDecided(team, round) && (*series)->FinishDate != date;
    };
    return decidedBefore(team1) && decidedBefore(team2);
}

std::optional<int> PlayoffMatch::GetBigScore(int teamCode, int round) const {
    // Club 0 is answered before the lookup, since a club without a line throws.
    if (teamCode == 0)
        return std::nullopt;
    auto line = GetTeamData(teamCode);
    if (!line)
        throw std::logic_error(fmt::format(StateTexts::BigScoreWithoutLine, teamCode, EnumToString(MatchId)));
    return line->GetPlayoffWins(round);
}

std::shared_ptr<TeamData> PlayoffMatch::GetFinalChampion() const {
    if (finalChampion == ConfTeamEnum::NONE) {
        BaseDebug::LogWarning(fmt::format(StateTexts::LogNoFinalChampion, EnumToString(MatchId)));
        return nullptr;
    }
    return GetTeamData(EnumValue(finalChampion));
}

std::pair<std::shared_ptr<TeamData>, std::shared_ptr<TeamData>> PlayoffMatch::GetDivChampion() const {
    if (divChampionCode1 == ConfTeamEnum::NONE && divChampionCode2 == ConfTeamEnum::NONE) {
        BaseDebug::LogWarning(fmt::format(StateTexts::LogNoDivChampions, EnumToString(MatchId)));
        return {nullptr, nullptr};
    }
    // One code set is enough to get here; the other is then looked up as NONE.
    return {GetTeamData(EnumValue(divChampionCode1)), GetTeamData(EnumValue(divChampionCode2))};
}

// NONE and PLAYING both count as undecided, and so does a club without a series.
bool PlayoffMatch::IsDecided(ConfTeamEnum team, int round) const {
    PlayoffRoundState state = SeriesState(team, round);
    return state == PlayoffRoundState::WIN || state == PlayoffRoundState::LOSE;
}

PlayoffRoundState PlayoffMatch::SeriesState(ConfTeamEnum team, int round) const {
    auto line = GetTeamData(EnumValue(team));
    const std::shared_ptr<PlayoffRound>* series = line ? line->_playoffRoundDict.Find(round) : nullptr;
    return series ? (*series)->State : PlayoffRoundState::NONE;
}

std::vector<std::string> PlayoffMatch::SavedFaults() const {
    std::vector<std::string> faults = MatchBase::SavedFaults();
    // NONE is the open side of a bye, not a fault. A club without a line is reported each time a
    // pairing names it, so it can appear more than once.
    for (const auto& [round, pairings] : playoffVsListDict)
        for (const PlayoffVs& vs : pairings)
            for (ConfTeamEnum club : {vs.AwayTeam, vs.HomeTeam})
                if (club != ConfTeamEnum::NONE && !GetTeamData(EnumValue(club)))
                    faults.push_back(fmt::format(StateTexts::SavedBracketClubWithoutLine, round, EnumValue(club)));
    return faults;
}

// The champion is left alone, so GetLeagueNextTeamVs may still name an opponent, but with the zero
// date, as no open schedule is left.
void PlayoffMatch::StopUnplayable() {
    for (const auto& schedule : _schedules)
        schedule->SetState(MatchScheduleState::END);
}

void AfterLoad(PlayoffMatch& match, std::size_t keysRead) {
    // The cast picks the base overload; without it this function would call itself without end.
    // The error below is of the type that RecordUtil::LoadData catches to set a file aside.
    AfterLoad(static_cast<MatchBase&>(match), keysRead);
    if (match.Stage != PlayoffStage)
        throw Save::SaveFormatError(WrongStage(match.MatchId, match.Stage));
}

}  // namespace Pellagon
