/*
 * Fills a game score from a battle result. The constructor blanks the score, marks the result and
 * hands it to SetData, which looks up the pair of the battle's own side and copies both team lines
 * through SetScore.
 */
#include "career/CareerTexts.h"
#include "career/popups/PopProperties.h"
#include "foundation/core/BaseDebug.h"

#include <fmt/format.h>

namespace Pellagon {

ClutchBallUIProperties::ClutchBallUIProperties(std::shared_ptr<BattleResult> battle)
    : BattlePopProperties(std::move(battle)) {
    // battle has been moved from by now, so the body works through result.
    Init();
    // The box score that follows in the chain enters as after a duel.
    result->SetClutchDone();
    SetData(*result);
}

void ClutchBallUIProperties::SetData(const BattleResult& battle) {
    const ConfTeamEnum side = battle.BattleData ? battle.BattleData->myBattleClubId : ConfTeamEnum::NONE;
    const auto [away, home] =
        battle.BattleData ? battle.BattleData->GetPlayerVsTeamPair(EnumValue(side)) : Data::BattleData::TeamPair{};
    // A result without BattleData gives an empty pair, so this one test also covers the
    // dereferences below; the score then stays as Init left it.
    if (!away || !home) {
        const int scheduleId = battle.MatchSchedule ? battle.MatchSchedule->scheduleId : 0;
        BaseDebug::LogError(fmt::format(CareerTexts::LogClutchWithoutPair, EnumToString(side), scheduleId));
        return;
    }
    MatchStage = battle.BattleData->stage;
    MatchId = battle.BattleData->matchId;
    SetScore(*away, *home);
}

}  // namespace Pellagon
