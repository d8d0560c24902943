/*
 * Holds the competitions of each competition id and answers what is running, who plays next and
 * what today's results are. BuildMatch turns an id and a stage into a kind key and has the
 * MatchKinds port make the object, and the Create methods store it in seasons. The queries read
 * one id's list or the joined lists of GetAllMatches, and they hand out shared pointers, so a
 * caller works on the stored competition itself. They follow list entries without a null test, so
 * a record read from a save must pass through AfterLoad before it is queried.
 */
#include "state/MatchData.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/rules/MatchUtil.h"
#include "state/MatchKinds.h"
#include "state/StatePorts.h"
#include "state/StateTexts.h"
#include "state/rules/TeamUtil.h"

namespace Pellagon::Data {
namespace {

// Stage is compared as a plain int throughout, so the two enum values are converted once here: 1
// and 2.
constexpr int Regular = static_cast<int>(MatchStage::REGULAR);
constexpr int Playoff = static_cast<int>(MatchStage::PLAYOFF);

// The pairs of that schedule in the division; none when its day has no configuration row.
std::vector<TeamVs> DivisionPairs(ConfMatchEnum matchId, int division, const MatchSchedule& schedule) {
    ConfRow<ConfSchedule> row = schedule.CfgSchedule();
    // A row without RoundMatchups counts as a day without pairs, just like a missing row; both
    // must be ruled out before the dereference below.
    if (!row || !row->RoundMatchups)
        return {};
    return TeamUtil::GenerateDivisionMatchups(matchId, division, *row->RoundMatchups);
}

// A day that starts today still counts. INIT and END schedules do not, whatever their date.
bool IsOpenFrom(const MatchSchedule& schedule, const Date& today) {
    return schedule.startDate >= today && schedule.state == MatchScheduleState::PLAYING;
}

bool HasTeam(const TeamVs& vs, int teamId) {
    return static_cast<int>(vs.AwayTeam) == teamId || static_cast<int>(vs.HomeTeam) == teamId;
}

// The stage can be fixed to REGULAR because NextLeagueTeamVs builds candidates only after it has
// found no playoff in the list.
NextTeamVs Candidate(const TeamVs& vs, const MatchSchedule& schedule) {
    return NextTeamVs{vs.AwayTeam, vs.HomeTeam, MatchStage::REGULAR, schedule.startDate};
}

}  // namespace

std::shared_ptr<MatchBase> MatchData::BuildMatch(ConfMatchEnum matchId, int stage, int division) {
    std::optional<int> key = MatchKinds::KindKey(matchId, stage);
    // An unknown pair is refused here, so the port is only ever asked for a key that KindKey
    // knows.
    if (!key)
        throw NotSupportedError(
            fmt::format("MatchData: competition {} ({}) has no stage {}", EnumToString(matchId), EnumValue(matchId), stage));
    // The caller's division is overridden for this pair alone: (CLB, 2, 3) is made with division
    // 0, while (MPB, 2, 3) keeps 3.
    if (matchId == ConfMatchEnum::CLB && stage == Playoff)
        division = 0;
    return StatePorts::MatchKinds.Get()->Make(*key, matchId, stage, division);
}

MatchData::MatchList& MatchData::CreateRegularMatchs(ConfMatchEnum matchId) {
    MatchList& list = seasons[matchId];
    // One regular season of any division and any state, ended ones included, is enough to return
    // the list unchanged. A new set is built only once none is left, for example after
    // ClearMatches.
    for (const auto& match : list)
        if (match->Stage == Regular)
            return list;
    for (const auto& division : ConfigManger::Instance().GetConfMatchDivisions(matchId))
        list.push_back(BuildMatch(matchId, Regular, division->Id));
    return list;
}

MatchData::MatchList& MatchData::CreatePlayoffMatch(ConfMatchEnum matchId) {
    MatchList& list = seasons[matchId];
    // The regular seasons already in the list stay there, ahead of the playoff; queries that want
    // the playoff pick it by Stage.
    list.push_back(BuildMatch(matchId, Playoff, 0));
    return list;
}

std::shared_ptr<MatchBase> MatchData::CreateNationalMatch(ConfMatchEnum matchId) {
    // Built before the old list is erased, so an exception from BuildMatch leaves the previous
    // tournament in place.
    auto match = BuildMatch(matchId, Regular, 0);
    seasons.erase(matchId);
    seasons.Set(matchId, MatchList{match});
    return match;
}

void MatchData::EndUnplayable(std::string_view careerFile) {
    // The list is a temporary copy, but its pointers lead to the stored competitions, so
    // StopUnplayable takes effect in seasons.
    for (const auto& match : GetAllMatches()) {
        std::vector<std::string> faults = match->SavedFaults();
        for (const std::string& fault : faults)
            BaseDebug::LogError(fmt::format(StateTexts::LogSavedCompetitionFault, careerFile,
                                            EnumToString(match->MatchId), match->Stage, match->Division, fault));
        // The competition is stopped once, however many faults it has, and only after all of them
        // are logged.
        if (!faults.empty())
            match->StopUnplayable();
    }
}

// Adding to or removing from the returned list leaves seasons as it is; changing a competition in
// it does not, since the objects are shared.
MatchData::MatchList MatchData::GetMatchList(ConfMatchEnum matchId) const {
    const MatchList* list = Find(matchId);
    return list ? *list : MatchList{};
}

// Joins the lists in map order and keeps creation order within each. This order decides which
// competition is the first for GetMatchStage and GetDivisionMatch.
MatchData::MatchList MatchData::GetAllMatches() const {
    MatchList all;
    for (const auto& [id, list] : seasons)
        all.insert(all.end(), list.begin(), list.end());
    return all;
}

MatchData::MatchList MatchData::GetPlayingMatches() const {
    MatchList playing;
    for (const auto& match : GetAllMatches())
        if (match->IsPlaying())
            playing.push_back(match);
    return playing;
}

std::shared_ptr<MatchSchedule> MatchData::GetNextSchedule(ConfTeamEnum team, const Date& today) const {
    const auto matches = GetPlayingMatches();
    // The day is the outer loop so that the nearest date wins across competitions: with today the
    // 10th, a schedule on the 13th is found in the third pass, before one on the 14th in an
    // earlier list. On equal dates the earlier competition wins.
    for (int ahead = 1; ahead <= 7; ++ahead) {
        const Date day = today.AddDays(ahead);
        for (const auto& match : matches)
            for (const auto& schedule : match->_schedules) {
                // Leaving the loop here relies on _schedules being in ascending order of start
                // date; in another order, later entries that are due would be missed.
                if (schedule->startDate > day)
                    break;
                // Only finished schedules are passed over, so one still in INIT can be the answer.
                if (schedule->state == MatchScheduleState::END)
                    continue;
                if (match->Stage == static_cast<int>(MatchStage::PLAYOFF))
                    return schedule;
                for (const TeamVs& vs : match->GetBattleTeams(*schedule))
                    if (vs.AwayTeam == team || vs.HomeTeam == team)
                        return schedule;
            }
    }
    return nullptr;
}

int MatchData::GetMatchStage() const {
    for (const auto& match : GetPlayingMatches())
        if (MatchUtil::IsLeagueMatch(match->MatchId))
            return match->Stage;
    // Equals MatchStage::None.
    return 0;
}

MatchData::MatchList MatchData::GetMatchesByMatchStage(ConfMatchEnum matchId, int stage) const {
    MatchList found;
    for (const auto& match : GetMatchList(matchId))
        if (match->Stage == stage)
            found.push_back(match);
    return found;
}

std::shared_ptr<MatchBase> MatchData::GetDivisionMatch(ConfMatchEnum matchId, int stage, int division) const {
    for (const auto& match : GetAllMatches())
        if (match->MatchId == matchId && match->Stage == stage && match->Division == division)
            return match;
    return nullptr;
}

std::shared_ptr<NationalMatch> MatchData::PlayingNational(ConfMatchEnum matchId) const {
    const MatchList* list = Find(matchId);
    if (!list || list->empty())
        return nullptr;
    // Looking at the front is enough because CreateNationalMatch leaves exactly one tournament in
    // the list. An entry of another class gives a null pointer from the cast and so counts as not
    // running.
    auto national = std::dynamic_pointer_cast<NationalMatch>(list->front());
    if (national && national->MatchId == matchId && national->IsPlaying())
        return national;
    return nullptr;
}

std::shared_ptr<PlayoffMatch> MatchData::GetPlayingPlayoffMatch(ConfMatchEnum matchId) const {
    for (const auto& match : GetMatchList(matchId))
        if (match->Stage == Playoff && match->IsPlaying())
            return std::dynamic_pointer_cast<PlayoffMatch>(match);
    // Reached only when no stage-2 competition runs; the first running one ends the search even if
    // the cast gives nullptr.
    return nullptr;
}

std::shared_ptr<MatchSchedule> MatchData::GetWBCNextSchedule() const {
    auto wbc = GetPlayingWBCMatch();
    if (!wbc)
        return nullptr;
    // Chosen by state alone, in list order; the dates play no part.
    for (const auto& schedule : wbc->_schedules)
        if (schedule->state == MatchScheduleState::PLAYING)
            return schedule;
    return nullptr;
}

std::shared_ptr<EventResult> MatchData::GetPlayoffBattle(ConfMatchEnum matchId) const {
    // Tests for a result and not for IsPlaying, so a playoff that is over still answers while its
    // TodayBattleResult is set.
    for (const auto& match : GetMatchList(matchId))
        if (match->Stage == Playoff && match->TodayBattleResult)
            return match->TodayBattleResult;
    return nullptr;
}

std::shared_ptr<EventResult> MatchData::GetNationalBattle(ConfMatchEnum matchId) const {
    const MatchList* list = Find(matchId);
    if (!list || list->empty() || !list->front()->IsPlaying())
        return nullptr;
    return list->front()->TodayBattleResult;
}

std::shared_ptr<EventResult> MatchData::GetTeamsResult(ConfMatchEnum matchId) const {
    const MatchList* list = Find(matchId);
    if (!list || list->empty()) {
        // Only a missing or empty list is logged; a competition without a result today gives
        // nullptr silently.
        BaseDebug::Log(fmt::format("MatchData: no competition of {} has results today", EnumToString(matchId)));
        return nullptr;
    }
    return list->front()->TodayBattleResult;
}

int MatchData::GetPlayoffMatchEliminatedRound(ConfMatchEnum matchId) const {
    for (const auto& match : GetMatchList(matchId))
        if (match->Stage == Playoff)
            if (auto playoff = std::dynamic_pointer_cast<PlayoffMatch>(match))
                return playoff->EliminatedRound;
    return 0;
}

std::optional<NextTeamVs> MatchData::GetNextTeamVs(ConfMatchEnum matchId, int myDivision, int myTeamId,
                                                   const Date& today, int& eliminatedRound) const {
    // Cleared before anything else, so that every early return below leaves the caller with 0 and
    // not with an old value.
    eliminatedRound = 0;
    if (MatchUtil::IsLeagueMatch(matchId)) {
        const MatchList* list = Find(matchId);
        if (!list || list->empty())
            return std::nullopt;
        return NextLeagueTeamVs(*list, myDivision, myTeamId, today, eliminatedRound);
    }
    // The tournament answers with its own stored pairing; the club's id and division are not used
    // here.
    if (matchId == ConfMatchEnum::CBC || matchId == ConfMatchEnum::WBC) {
        auto national = PlayingNational(matchId);
        return national ? national->GetNextVs(today) : std::nullopt;
    }
    return std::nullopt;
}

// A playoff answers at once; else the last regular season with a pairing of the club on its first
// open day, else the club's first pairing in its own division's season. The last such season is
// looked for from the back, so that the seasons before it are not paired in vain.
std::optional<NextTeamVs> MatchData::NextLeagueTeamVs(const MatchList& list, int myDivision, int myTeamId,
                                                      const Date& today, int& eliminatedRound) const {
    // The first playoff in the list takes over whatever its state, and the regular seasons are
    // then not looked at, even if it yields no pairing.
    auto firstPlayoff = std::find_if(list.begin(), list.end(), [](const auto& match) { return match->Stage == Playoff; });
    if (firstPlayoff != list.end()) {
        auto playoff = std::dynamic_pointer_cast<PlayoffMatch>(*firstPlayoff);
        if (!playoff)
            return std::nullopt;
        // Set before the pairing is asked for, so the caller gets the round even when the playoff
        // has no next pairing.
        eliminatedRound = playoff->EliminatedRound;
        return playoff->GetLeagueNextTeamVs(myTeamId, today);
    }
    for (auto match = list.rbegin(); match != list.rend(); ++match) {
        for (const auto& schedule : (*match)->_schedules) {
            if (!IsOpenFrom(*schedule, today))
                continue;
            // Pairs are made for the club's division, not for the season's own Division; the
            // season contributes its id, its schedule and the date.
            const std::vector<TeamVs> pairs = DivisionPairs((*match)->MatchId, myDivision, *schedule);
            // A day without pairs does not count as the season's first open day; the next open one
            // is tried.
            if (pairs.empty())
                continue;
            // Searched from the back, so the club's last pairing of the day wins: for club 7 and
            // the pairs 5-7, 7-9 the answer is 7-9. The second pass below takes the first one
            // instead.
            auto last = std::find_if(pairs.rbegin(), pairs.rend(), [&](const TeamVs& vs) { return HasTeam(vs, myTeamId); });
            if (last != pairs.rend())
                return Candidate(*last, *schedule);
            // Only one day with pairs is tried per season. If the club does not play on it, the
            // search moves on to the season before.
            break;
        }
    }
    // Reached when no season had the club on its first open day. This pass goes through all open
    // days, but only in the regular seasons of the club's own division.
    for (const auto& match : list) {
        if (match->Stage != Regular || match->Division != myDivision)
            continue;
        for (const auto& schedule : match->_schedules) {
            if (!IsOpenFrom(*schedule, today))
                continue;
            for (const TeamVs& vs : DivisionPairs(match->MatchId, myDivision, *schedule))
                if (HasTeam(vs, myTeamId))
                    return Candidate(vs, *schedule);
        }
    }
    return std::nullopt;
}

// Removes null entries but keeps the id, so a list can be left empty. That is why the queries that
// read front() test for an empty list as well as a missing one.
void AfterLoad(MatchData& data, std::size_t) {
    for (auto& [id, list] : data.seasons)
        std::erase(list, nullptr);
}

}  // namespace Pellagon::Data
