#pragma once

#include "state/MatchBase.h"
#include "state/FastLink.h"
#include "career/ISeasonManager.h"
#include "state/RoleData.h"

#include <memory>
#include <vector>

namespace Pellagon::Bench {

// The season manager of a benchmark: a division's competition is the role's own; the season's
// start, half and end do nothing.
class Seasons : public ISeasonManager {
public:
    void SeasonStart(Date, ConfMatchEnum, MatchStage) override {}
    void SeasonEnd(std::shared_ptr<MatchBase>, ConfMatchEnum, MatchStage, int, Date) override {}
    void SeasonHalfEnd(ConfMatchEnum, int, Date) override {}
    bool HasHalfRegularEnd(ConfMatchEnum, Date) override { return false; }
    std::vector<TeamRankData> GetRegularPromoteTeams(ConfMatchEnum) override { return {}; }
    std::shared_ptr<MatchBase> GetMatchByDivision(ConfMatchEnum matchId, ConfDivisionEnum div) override {
        for (const auto& match : FastLink::RoleData()->matchData().GetMatchList(matchId))
            if (match->Division == static_cast<int>(div))
                return match;
        return nullptr;
    }
    void EndFinishedPlayoffs(const Date&) override {}
};

}  // namespace Pellagon::Bench
