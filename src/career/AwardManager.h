#pragma once

#include <vector>

#include "foundation/config/enums/AwardTypeEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/core/Singleton.h"
#include "state/AwardPlayer.h"

namespace Pellagon {

namespace Data {
class RoleStatData;
}  // namespace Data

// The season awards of the role's league: the MVP ballot and the six season titles. The role
// competes with the configured players on its season statistics; when it wins, its honours,
// achievements and messages follow. Keeps no state.
class AwardManager : public Singleton<AwardManager> {
public:
    // Up to 15 entries in random order, at most one winner; a won ballot grants the role its
    // MVP and saves the career.
    std::vector<AwardPlayer> MakeMVPPlayers(int year);
    // One entry per title fixed, in the order the holders were fixed. The role may hold several
    // titles; a configured player holds at most one.
    std::vector<AwardPlayer> MakeAllKingPlayers(int year, ConfMatchEnum matchId);
    // Several awards roll anew at each call.
    bool IsAwardBelongToMe(int year, AwardTypeEnum awardType) const;
    // A configured player of the club proposed for the title, or 0.
    int GetKingFromTeam(ConfTeamEnum teamCode, AwardTypeEnum awardType) const;

    // The role's chance in 0..100 of the best-pitcher and best-batter titles, and their rolls.
    static float VardelScore(const Data::RoleStatData& statData);
    static float QuarrinScore(const Data::RoleStatData& statData);
    static bool VardelWin(const Data::RoleStatData& statData);
    static bool QuarrinWin(const Data::RoleStatData& statData);

private:
    friend class Singleton<AwardManager>;
    AwardManager() = default;
};

}  // namespace Pellagon
