#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/util/OrderedMap.h"
#include "state/MatchBase.h"
#include "state/NationalMatch.h"
#include "state/NextTeamVs.h"
#include "state/PlayoffMatch.h"
#include "state/SaveKeys.h"

namespace Pellagon::Data {

// A (competition id, stage) pair that has no kind of competition.
class NotSupportedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The competitions the role takes part in or watches: per competition id, its competitions in
// creation order (one per division for a league's regular season). The queries never fail for a
// competition id without competitions: they give nullptr, 0, false or an empty list.
class MatchData {
public:
    using MatchList = std::vector<std::shared_ptr<MatchBase>>;

    OrderedMap<ConfMatchEnum, MatchList> seasons;  // enumerated in map order

    // The league ids with stage 1 or 2 and the national ids with stage 1; NotSupportedError
    // naming the competition and the stage for any other pair. A CLB playoff always has division 0.
    static std::shared_ptr<MatchBase> BuildMatch(ConfMatchEnum matchId, int stage, int division);

    // One regular season per configured division of the league, unless the list holds one already.
    MatchList& CreateRegularMatchs(ConfMatchEnum matchId);
    // Appends a new playoff to the league's list.
    MatchList& CreatePlayoffMatch(ConfMatchEnum matchId);
    // Replaces the id's list by one new tournament and returns it.
    std::shared_ptr<MatchBase> CreateNationalMatch(ConfMatchEnum matchId);
    void ClearMatches(ConfMatchEnum matchId) { seasons.erase(matchId); }
    // Ends every competition read from the career file that cannot be played (MatchBase::SavedFaults),
    // each fault logged with the file, the competition and its key. An ended competition stays in
    // its list and is replaced by the next season.
    void EndUnplayable(std::string_view careerFile);

    // A copy of the id's list; empty for an id without one.
    MatchList GetMatchList(ConfMatchEnum matchId) const;
    MatchList GetAllMatches() const;
    MatchList GetPlayingMatches() const;
    bool HasPlayingMatch() const { return !GetPlayingMatches().empty(); }
    // The stage of the first running league competition; 0 when none runs.
    int GetMatchStage() const;
    MatchList GetMatchesByMatchStage(ConfMatchEnum matchId, int stage) const;
    MatchList GetAllMatchsByStage(ConfMatchEnum matchId, int stage) const { return GetMatchesByMatchStage(matchId, stage); }
    // Searches every list, in map order.
    std::shared_ptr<MatchBase> GetDivisionMatch(ConfMatchEnum matchId, int stage, int division) const;

    // The first competition of the tournament's list while it is that tournament and running.
    std::shared_ptr<NationalMatch> GetPlayingCBCMatch() const { return PlayingNational(ConfMatchEnum::CBC); }
    std::shared_ptr<NationalMatch> GetPlayingWBCMatch() const { return PlayingNational(ConfMatchEnum::WBC); }
    // The first running stage-2 competition of the league's list when it is a playoff.
    std::shared_ptr<PlayoffMatch> GetPlayingPlayoffMatch(ConfMatchEnum matchId) const;
    // The first running schedule of the running WBC.
    std::shared_ptr<MatchSchedule> GetWBCNextSchedule() const;
    // The first schedule of the seven days after today that is not over and gives the team a game
    // (every playoff schedule does); nullptr when none.
    std::shared_ptr<MatchSchedule> GetNextSchedule(ConfTeamEnum team, const Date& today) const;

    // Today's results: of the first stage-2 competition that has one; of the first competition
    // while it runs; of the first competition (a missing or empty list is logged).
    std::shared_ptr<EventResult> GetPlayoffBattle(ConfMatchEnum matchId) const;
    std::shared_ptr<EventResult> GetNationalBattle(ConfMatchEnum matchId) const;
    std::shared_ptr<EventResult> GetTeamsResult(ConfMatchEnum matchId) const;
    // Of the first stage-2 competition of the list; 0 when there is none.
    int GetPlayoffMatchEliminatedRound(ConfMatchEnum matchId) const;

    // The club's next pairing for the hub's next-opponent line. eliminatedRound is 0 unless the
    // league's playoff answers, which sets it to the playoff's EliminatedRound.
    std::optional<NextTeamVs> GetNextTeamVs(ConfMatchEnum matchId, int myDivision, int myTeamId, const Date& today,
                                            int& eliminatedRound) const;

private:
    const MatchList* Find(ConfMatchEnum matchId) const { return seasons.Find(matchId); }
    std::shared_ptr<NationalMatch> PlayingNational(ConfMatchEnum matchId) const;
    std::optional<NextTeamVs> NextLeagueTeamVs(const MatchList& list, int myDivision, int myTeamId,
                                               const Date& today, int& eliminatedRound) const;
};

SAVE_KEYS(MatchData, KEY(0, seasons));

// Competitions that read as absent (nil, or a kind without a registered key) are dropped.
void AfterLoad(MatchData& data, std::size_t keysRead);

}  // namespace Pellagon::Data
