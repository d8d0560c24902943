/*
 * Builds the two kinds of list row. Each factory starts from a default row and sets just the
 * fields its kind needs, so whatever it leaves out keeps the default from the struct.
 */
#include "ui/screens/flow/boxscore/rows/LRResultItemData.h"

namespace Pellagon::LRegular {

// DataType and ItemHeight are left alone: the defaults already make this a player row 64 high.
LRResultItemData LRResultItemData::Player(bool isAway, int playerId, bool isMvp, std::string name, Sim::Position pos,
                                          bool isStarter, std::optional<DTOs::PitcherScoreDTO> pitcherScore, float ovr,
                                          std::optional<DTOs::BatterScoreDTO> batterScore, int roleId) {
    LRResultItemData row;
    row.IsAway = isAway;
    row.PlayerId = playerId;
    row.IsMine = playerId == roleId;
    row.IsMVP = isMvp;
    row.PlayerName = std::move(name);
    row.Pos = pos;
    row.IsStarter = isStarter;
    row.PitcherScore = std::move(pitcherScore);
    row.OvrScore = ovr;
    row.BatterScore = std::move(batterScore);
    return row;
}

// Expects one of the two header types. PlayerData here would give a row 50 high for which
// IsHeader() is false.
LRResultItemData LRResultItemData::Header(bool isAway, LRResultItemType type, ConfTeamEnum team, ConfMatchEnum matchId) {
    LRResultItemData row;
    row.IsAway = isAway;
    row.DataType = type;
    row.TeamCode = team;
    row.MatchId = matchId;
    row.ItemHeight = HeaderHeight;
    return row;
}

}  // namespace Pellagon::LRegular
