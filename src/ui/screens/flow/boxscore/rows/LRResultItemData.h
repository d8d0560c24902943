#pragma once

#include <optional>
#include <string>

#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/enums/Position.h"
#include "state/dtos/MatchInfoDTO.h"
#include "ui/shell/list/MyListViewItemDataBase.h"

namespace Pellagon::LRegular {

enum class LRResultItemType { HeaderPitcher = 0, HeaderBatter = 1, PlayerData = 2 };

// One row of the box score's player list: a team's header or a player's line.
struct LRResultItemData : MyListViewItemDataBase {
    static constexpr float PlayerHeight = 64;
    static constexpr float HeaderHeight = 50;

    std::optional<DTOs::BatterScoreDTO> BatterScore;
    std::optional<DTOs::PitcherScoreDTO> PitcherScore;
    std::string PlayerName;
    Sim::Position Pos{};
    float OvrScore = 0;
    LRResultItemType DataType = LRResultItemType::PlayerData;
    ConfTeamEnum TeamCode{};
    bool IsAway = false;
    bool IsMine = false;
    bool IsMVP = false;
    float ItemHeight = PlayerHeight;
    bool IsStarter = false;
    ConfMatchEnum MatchId{};
    int PlayerId = 0;

    // A player row; it is the role's own when the id is the role's.
    static LRResultItemData Player(bool isAway, int playerId, bool isMvp, std::string name, Sim::Position pos,
                                   bool isStarter, std::optional<DTOs::PitcherScoreDTO> pitcherScore, float ovr,
                                   std::optional<DTOs::BatterScoreDTO> batterScore, int roleId);
    static LRResultItemData Header(bool isAway, LRResultItemType type, ConfTeamEnum team, ConfMatchEnum matchId);

    bool IsHeader() const { return DataType != LRResultItemType::PlayerData; }
};

}  // namespace Pellagon::LRegular
