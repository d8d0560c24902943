#pragma once

namespace Pellagon::Sim {

// The effects of one finished game on the role's career: the single-game MVP with its honour and
// message, the winning pitcher's season win with its honour, and the achievement progress. The
// career layer implements it over its managers; a game applies it once, for the run its caller
// keeps (GameSim::ApplyCareerEffects).
class CareerEffects {
public:
    virtual ~CareerEffects() = default;

    // The achievement manager: a trigger's progress (saveMax keeps the best value).
    virtual void UpdateProgress(int triggerId, int deltaValue, bool saveMax) = 0;
    // The honour manager: complete MATCH_MVP and SEASON_WINS once each.
    virtual void GetSingleMvp() = 0;
    virtual void GetSeasonWKing() = 0;
    // The role manager: one more single-game MVP in this year's record.
    virtual void AddSingleMvp() = 0;
    // The role summary: add to a season statistic (ConfRoleStatEnum) of this year.
    virtual void AddSeasonStatData(int statId, int value) = 0;
    // The message factory: the single-game MVP message.
    virtual void CreateBattleMvpMessage() = 0;
};

}  // namespace Pellagon::Sim
