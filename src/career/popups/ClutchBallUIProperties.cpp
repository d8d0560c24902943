#include "career/CareerTexts.h"
#include "career/popups/LRegularResultUIProperties.h"
#include "career/popups/PopProperties.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/core/BaseDebug.h"
#include "sim/SimConstants.h"

#include <fmt/format.h>

namespace Pellagon {

ClutchBallUIProperties::ClutchBallUIProperties(std::shared_ptr<BattleResult> battle)
    : BattlePopProperties(std::move(battle)) {
    Init();
    // The box score that follows in the chain enters as after a duel.
    result->SetClutchDone();
    SetData(*result);
}

void ClutchBallUIProperties::Init() {
    H = R = E = DTOs::AwayHomeValue(0, 0);
    AwayTeamScore = HomeTeamScore = 0;
    AwayTeamGamePlayed = HomeTeamGamePlayed = 0;
    InningsScoreList.assign(Sim::SimConstants::NUM_NORMAL_INNINGS, DTOs::AwayHomeValue(0, 0));
}

void ClutchBallUIProperties::SetData(const BattleResult& battle) {
    const ConfTeamEnum side = battle.BattleData ? battle.BattleData->myBattleClubId : ConfTeamEnum::NONE;
    const auto [away, home] =
        battle.BattleData ? battle.BattleData->GetPlayerVsTeamPair(EnumValue(side)) : Data::BattleData::TeamPair{};
    if (!away || !home) {
        const int scheduleId = battle.MatchSchedule ? battle.MatchSchedule->scheduleId : 0;
        BaseDebug::LogError(fmt::format(CareerTexts::LogClutchWithoutPair, EnumToString(side), scheduleId));
        return;
    }
    MatchStage = battle.BattleData->stage;
    MatchId = battle.BattleData->matchId;
    AwayTeam = away->TeamCode();
    HomeTeam = home->TeamCode();
    Init();
    AwayTeamScore = away->CurrentRoundScore;
    HomeTeamScore = home->CurrentRoundScore;
    AwayTeamGamePlayed = away->gamePlayed;
    AwayTeamGPWin = away->gamePlayedWin;
    AwayTeamGPLose = away->gamePlayedLose;
    HomeTeamGamePlayed = home->gamePlayed;
    HomeTeamGPWin = home->gamePlayedWin;
    HomeTeamGPLose = home->gamePlayedLose;
    IsOutDivision = ConfClubExtensions::Division(AwayTeam) != ConfClubExtensions::Division(HomeTeam);
    H = DTOs::AwayHomeValue(away->H, home->H);
    R = DTOs::AwayHomeValue(away->R, home->R);
    E = DTOs::AwayHomeValue(away->E, home->E);
    InningsScoreList = LRegular::LRegularResultUIProperties::LineScore(*away, *home);
}

}  // namespace Pellagon
