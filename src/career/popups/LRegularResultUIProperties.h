#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "career/popups/GameScore.h"
#include "career/popups/PopProperties.h"
#include "competitions/BattleResult.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/enums/Position.h"
#include "state/dtos/MatchInfoDTO.h"

namespace Pellagon::LRegular {

// One player line of the box score; exactly one of the two lines is present.
class PlayerShowInfo {
public:
    std::string Name;
    Sim::Position Position{};
    bool IsStarter = false;
    int Id = 0;
    float RateScore = 0;
    ConfTeamEnum TeamCode{};
    std::optional<DTOs::PitcherScoreDTO> PitcherScore;
    std::optional<DTOs::BatterScoreDTO> BatterScore;
    bool IsAwayTeam = false;
    bool IsMvp = false;

    PlayerShowInfo(bool isAway, ConfTeamEnum teamCode, bool isMvp, int id, std::string name, Sim::Position position,
                   bool isStarter, float rateScore, std::optional<DTOs::PitcherScoreDTO> pitcherScore,
                   std::optional<DTOs::BatterScoreDTO> batterScore);

    bool IsPitcher() const { return PitcherScore.has_value(); }
};

// What the box score of the role's side's game shows, copied once out of its result: the game's
// score, every player line and the role's experience. It changes nothing.
class LRegularResultUIProperties : public PopProperties, public GameScore {
public:
    float InGameRate = 0;
    float PerformanceRate = 0;
    int BasicExp = 0;
    float MvpRate = 0;
    bool HasMascots = false;
    float MascotsRate = 0;
    float TotalExp = 0;
    std::string NotPlayReason;  // localised; empty when the role played
    std::vector<PlayerShowInfo> PlayerList;  // away team first, each in order of appearance
    std::shared_ptr<Sim::GameSim> Simulator;
    std::shared_ptr<Data::BattleData> BattleData;
    std::shared_ptr<Pellagon::BattleResult> BattleResult;

    // A result without a pair for its battle side gives the empty record (a 0:0 line score, no
    // teams, no players) and an error naming the side and the schedule.
    explicit LRegularResultUIProperties(std::shared_ptr<Pellagon::BattleResult> result);

    // The score and the player lines of the two team lines.
    void SetData(int scheduleId, const TeamData& away, const TeamData& home);

    // The name of a player of a game: the role's own, else the configured one, else a placeholder.
    static std::string PlayerName(int playerId);
    // The localised reason of an absence; empty for none.
    static std::string AbsenceText(PlayerAbsenceReason reason);

private:
    void AddPlayers(int scheduleId, const TeamData& team, bool isAway);
};

}  // namespace Pellagon::LRegular
