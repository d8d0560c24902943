/*
 * Turns a battle result into the values of a box score. The constructor copies the experience
 * figures, blanks the score and looks up the pair of the battle's own side. With a pair, SetData
 * stores the score and rebuilds the player lines through AddPlayers, and AbsenceText words the
 * reason for not playing. Without one, the blank score stays and the experience figures are still
 * filled.
 */
#include "career/popups/LRegularResultUIProperties.h"

#include <fmt/format.h>

#include "career/CareerTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/i18n/i18nManager.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"

namespace Pellagon::LRegular {

// The role plays under its own id, which no configured player has.
std::string LRegularResultUIProperties::PlayerName(int playerId) {
    const auto role = FastLink::RoleData();
    if (role && playerId == role->RoleId) {
        const auto summary = FastLink::RoleMiniData();
        // A role whose summary or name is missing gets an empty name here and does not fall
        // through to the configured players, where its id would be logged as an error.
        return summary && summary->name ? *summary->name : std::string();
    }
    if (ConfRow<ConfPlayer> player = ConfigManger::Instance().GetConfPlayerById(playerId))
        return player->Name;
    // The missing row is only logged, so the player's line still appears, under the placeholder
    // name.
    BaseDebug::LogError(fmt::format(CareerTexts::LogBoxScorePlayerWithoutRow, playerId));
    return i18nManager::Instance().i18n(CareerTexts::KeyUnknownPlayer);
}

// The initialisers follow the order of the members in the class, which is the order they run in,
// and not that of the parameters.
PlayerShowInfo::PlayerShowInfo(bool isAway, ConfTeamEnum teamCode, bool isMvp, int id, std::string name,
                               Sim::Position position, bool isStarter, float rateScore,
                               std::optional<DTOs::PitcherScoreDTO> pitcherScore,
                               std::optional<DTOs::BatterScoreDTO> batterScore)
    : Name(std::move(name)),
      Position(position),
      IsStarter(isStarter),
      Id(id),
      RateScore(rateScore),
      TeamCode(teamCode),
      PitcherScore(std::move(pitcherScore)),
      BatterScore(std::move(batterScore)),
      IsAwayTeam(isAway),
      IsMvp(isMvp) {}

// result must not be null, as the first initialiser already dereferences it. It is copied into the
// member and not moved, because the body goes on reading it.
LRegularResultUIProperties::LRegularResultUIProperties(std::shared_ptr<Pellagon::BattleResult> result)
    : Simulator(result->Simulator), BattleData(result->BattleData), BattleResult(result) {
    const BattleExp& exp = result->BattleExp;
    InGameRate = exp.InGameBonus;
    PerformanceRate = exp.RateBonus;
    MvpRate = exp.MVPRate;
    MascotsRate = exp.CheerleaderBonus;
    HasMascots = exp.CheerleaderBonus > 0;
    BasicExp = exp.BaseExp;
    TotalExp = static_cast<float>(exp.TotalExp);
    // Empty first, so that a day without the pair still shows a whole (0:0) box score.
    Init();
    const int scheduleId = result->MatchSchedule ? result->MatchSchedule->scheduleId : 0;
    // Without BattleData the side is NONE and the pair below is empty, so both cases end in the
    // same error branch.
    const ConfTeamEnum side = BattleData ? BattleData->myBattleClubId : ConfTeamEnum::NONE;
    const auto [away, home] =
        BattleData ? BattleData->GetPlayerVsTeamPair(EnumValue(side)) : Data::BattleData::TeamPair{};
    // Past this test BattleData is known to be set, since only it can supply the two lines; the
    // read of absenceReason below relies on that.
    if (!away || !home) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogBoxScoreWithoutPair, scheduleId, EnumToString(side)));
        return;
    }
    SetData(scheduleId, *away, *home);
    NotPlayReason = AbsenceText(BattleData->absenceReason);
}

void LRegularResultUIProperties::SetData(int scheduleId, const TeamData& away, const TeamData& home) {
    // Must come before AddPlayers, which takes the team codes from the members that SetScore
    // fills.
    SetScore(away, home);
    // Without this, a second call would append its players to those of the first.
    PlayerList.clear();
    AddPlayers(scheduleId, away, true);
    AddPlayers(scheduleId, home, false);
}

std::string LRegularResultUIProperties::AbsenceText(PlayerAbsenceReason reason) {
    std::string_view key;
    switch (reason) {
        // Returns before the lookup, so an empty key is not passed to the translation.
        case PlayerAbsenceReason::None: return {};
        case PlayerAbsenceReason::Injured: key = CareerTexts::KeyAbsenceInjured; break;
        case PlayerAbsenceReason::NotGoodStatus: key = CareerTexts::KeyAbsenceLowStatus; break;
        case PlayerAbsenceReason::NotFound: key = CareerTexts::KeyAbsenceNotInLineup; break;
        case PlayerAbsenceReason::NotInvited: key = CareerTexts::KeyAbsenceNotCalledUp; break;
        // Any reason without a case of its own gets the general text, so a new enum value still
        // yields a key.
        default: key = CareerTexts::KeyAbsenceOther; break;
    }
    return i18nManager::Instance().i18n(key);
}

void LRegularResultUIProperties::AddPlayers(int scheduleId, const TeamData& team, bool isAway) {
    const ConfTeamEnum code = isAway ? AwayTeam : HomeTeam;
    for (const auto& line : team.GetPlayers(scheduleId, FastLink::Today())) {
        // Declared inside the loop, so each player starts with both empty and only the branch for
        // the line's type fills one. A line of neither type is skipped, which keeps IsPitcher a
        // sufficient test for which score is present.
        std::optional<DTOs::PitcherScoreDTO> pitching;
        std::optional<DTOs::BatterScoreDTO> batting;
        if (line->PlayerType == PlayerData::PitcherLine)
            pitching.emplace(line->IPpit.value_or(""), line->Hpit, line->Rpit, line->ERpit, line->BBpit, line->Kpit,
                             line->IsPWin);
        else if (line->PlayerType == PlayerData::BatterLine)
            batting.emplace(line->Hbat, line->BBbat, line->Rbat, line->RBIbat, line->HRbat, line->Kbat);
        else
            continue;
        PlayerList.emplace_back(isAway, code, line->IsMvp, line->playerId, PlayerName(line->playerId),
                                static_cast<Sim::Position>(line->posInMatch), line->IsStarter, line->RateScore,
                                std::move(pitching), std::move(batting));
    }
}

}  // namespace Pellagon::LRegular
