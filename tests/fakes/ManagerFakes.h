#pragma once

#include <memory>
#include <vector>

#include "state/FastLink.h"
#include "state/ISeasonManager.h"
#include "state/RoleData.h"

namespace Pellagon::Testing {

// Finds the role's regular seasons by division and records the season calls it gets.
class FakeSeasonManager : public ISeasonManager {
public:
    struct End {
        ConfMatchEnum matchId;
        MatchStage stage;
        int division;
    };
    std::vector<ConfMatchEnum> starts;
    std::vector<End> ends;

    void SeasonStart(Date, ConfMatchEnum matchId, MatchStage) override { starts.push_back(matchId); }
    void SeasonEnd(std::shared_ptr<MatchBase>, ConfMatchEnum matchId, MatchStage stage, int division, Date) override {
        ends.push_back({matchId, stage, division});
    }
    void SeasonHalfEnd(ConfMatchEnum, int, Date) override {}
    bool HasHalfRegularEnd(ConfMatchEnum, Date) override { return false; }
    std::vector<TeamRankData> GetRegularPromoteTeams(ConfMatchEnum) override { return {}; }
    std::shared_ptr<MatchBase> GetMatchByDivision(ConfMatchEnum matchId, ConfDivisionEnum div) override {
        for (const auto& match : FastLink::RoleData()->matchData().GetMatchList(matchId))
            if (match->Division == static_cast<int>(div))
                return match;
        return nullptr;
    }
};

}  // namespace Pellagon::Testing
