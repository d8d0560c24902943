#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "career/GameLogic.h"
#include "foundation/core/Singleton.h"
#include "foundation/util/OrderedMap.h"
#include "career/ISeasonManager.h"
#include "state/TeamVs.h"

namespace Pellagon {

// The league seasons of the career: their starts, half-season ends and ends, and what each leaves
// behind in the role's records and the round's results. Runs on the round's worker thread; lives
// for the whole run of the app, so the first half-season end seen is kept whatever role is played.
class GameLogic::SeasonManager : public ISeasonManager, public Singleton<GameLogic::SeasonManager> {
public:
    void SeasonStart(Date nowDate, ConfMatchEnum matchId, MatchStage stage) override;
    // std::invalid_argument for an absent competition of stage 1 or 2.
    void SeasonEnd(std::shared_ptr<MatchBase> match, ConfMatchEnum matchId, MatchStage stage, int matchDivision,
                   Date date) override;
    void SeasonHalfEnd(ConfMatchEnum matchId, int matchDivision, Date date) override;
    bool HasHalfRegularEnd(ConfMatchEnum matchId, Date date) override;
    std::vector<TeamRankData> GetRegularPromoteTeams(ConfMatchEnum matchId) override;
    std::shared_ptr<MatchBase> GetMatchByDivision(ConfMatchEnum matchId, ConfDivisionEnum div) override;
    void EndFinishedPlayoffs(const Date& today) override;

private:
    friend class Singleton<GameLogic::SeasonManager>;
    SeasonManager() = default;

    void StartPlayoffs(Date nowDate, ConfMatchEnum matchId);
    void StartRegularSeason(Date nowDate, ConfMatchEnum matchId);
    void SetTeamsForOpeningDay(const std::vector<TeamVs>& teams);
    void EndRegularSeason(ConfMatchEnum matchId, int matchDivision, Date date);
    void EndPlayoffs(const MatchBase& match, ConfMatchEnum matchId, MatchStage stage);

    std::mutex mutex_;
    OrderedMap<ConfMatchEnum, Date> halfRegularEndDateDict;
};

}  // namespace Pellagon
