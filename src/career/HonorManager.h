#pragma once

#include <optional>
#include <set>
#include <vector>

#include "career/GameLogic.h"
#include "foundation/core/Singleton.h"
#include "career/IHonorManager.h"

namespace Pellagon {

// The role's honours: every grant counts in the career record, a first win since the role was
// loaded is remembered as new and reported to the event log, and a grant adds the honour pop-up's
// result to the round when the honour is new to the role or its row repeats. Lives until exit;
// Initialize at every role load takes the loaded role's honours as known. Saves nothing.
class GameLogic::HonorManager : public IHonorManager, public Singleton<GameLogic::HonorManager> {
public:
    void EnterLeague(ConfMatchEnum matchId, MatchStage stage, ConfDivisionEnum div, bool hasMeAttend) override;
    void GetFinalChampion(ConfMatchEnum matchId, MatchStage stage) override;
    void GetDivChampion(ConfMatchEnum matchId, ConfDivisionEnum div) override;
    void GetSeasonMvp(ConfMatchEnum matchId, int enterLeagueYears) override;
    void GetSingleMvp() override;
    void GetSeasonAwardKing(ConfMatchEnum matchId, AwardTypeEnum kingType) override;
    void GetSeasonWKing() override;
    void GetSeasonRunKing(int runs) override;
    int GetHonorCount(ConfHonorEnum honorId) override;
    bool HasHonor(ConfHonorEnum honorId) override;
    void Initialize() override;
    std::vector<ConfHonorEnum> GetNewCompletedHonors() override { return _newCompletedHonors; }
    void ClearNewCompletedHonors() override { _newCompletedHonors.clear(); }

    // Without a row for the honour, an error is logged and nothing is granted.
    void CompleteHonor(ConfHonorEnum honorId, bool addEventResult);

private:
    friend class Singleton<GameLogic::HonorManager>;
    HonorManager() = default;

    void Grant(std::optional<ConfHonorEnum> honorId);

    std::set<ConfHonorEnum> _oldCompleteHonorDict;
    std::vector<ConfHonorEnum> _newCompletedHonors;
};

}  // namespace Pellagon
