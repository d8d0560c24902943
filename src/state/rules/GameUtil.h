#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/config/ConfigTable.h"
#include "foundation/config/enums/ConfArmorEnum.h"
#include "foundation/config/enums/ConfEventTypeEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfPitchBallEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/records/ConfTeamCoach.h"
#include "foundation/config/records/ConfTeamTier.h"
#include "foundation/config/records/ConfTimeline.h"
#include "foundation/util/OrderedMap.h"
#include "state/BattleAbility.h"

namespace Pellagon {

// The role's condition band.
enum class RoleStatus : std::int32_t {
    NORMAL = 0,
    GOOD = 1,
    BAD = 2,
};

// Small game rules shared by the simulation, the competitions and the career logic: club tiers
// and the win rate that decides the player's game in advance, draws, condition bands, averages,
// the battle-attribute factor and random pitch types and bats. The rules that read the current
// role throw std::logic_error while no role is loaded.
class GameUtil {
public:
    enum class TeamTierEnum : std::int32_t { Low = 0, Standard = 1, Top = 2 };

    static TeamTierEnum TeamTier(const ConfTeamTier& confTier, float prestige);
    // In the tier row of the role's league.
    static TeamTierEnum MyClubTier();
    static TeamTierEnum ClubTier(ConfTeamEnum clubId);
    // Tier of my team minus tier of the opponent, in the tier row of the competition.
    static int MyTeamVsOpponentTier(ConfMatchEnum matchId, ConfTeamEnum myTeam, ConfTeamEnum opponentTeam);

    // 0.1 .. 0.9: the tier gap, the league's base rate and the role's abilities and equipment.
    static float GetMyClubWinRate(ConfMatchEnum matchId, ConfTeamEnum opponentTeamCode);
    static bool IsMyClubWin(ConfMatchEnum matchId, ConfTeamEnum opponentTeamCode);
    // Never for an injured role; always in a league; in a national tournament while the role is
    // a member of its national team.
    static bool IsAllowDraw(bool userInjury, ConfMatchEnum matchId);

    // 0..59 BAD, 60..79 NORMAL, 80 and above GOOD.
    static RoleStatus RoleStatusState(int statusValue);
    // std::out_of_range naming the value for no band.
    static int Status2Value(RoleStatus status);
    // Whether the role may start as pitcher: injured, else a bad condition half of the time.
    static PlayerAbsenceReason CheckPlayerOccupySP(bool injury, int currentHp, int maxHp, int statusValue);

    // The timeline row of the first event of that type; nullptr without one.
    static ConfRow<ConfTimeline> GetTimelineByEvent(ConfEventTypeEnum evtId);

    // Whole innings and thirds: "2.1" for 7 outs, "2.0" for 6.
    static std::string Outs2IpFormat(int outs);
    static float era(int outs, float er);
    static float avg(int hits, int ab);

    static ConfPitchBallEnum RandPitchBall();
    static ConfArmorEnum RandBat();

    // 0 .. 0.3: how much the role's abilities lift one battle attribute (0 ppw, 1 ctl, 2 mov,
    // 3 hgt, 4 endu, 5 spd, 6 fly, 7 gnd, 8 cat, 9 hpw, 10 thr, 11 con, 12 eye). An ability counts
    // only when it carries the attribute's whole weight among the role's abilities.
    static float CalcAbilityToBattleAttrFactor(int battleAttri);

    // The role's own coach, else its club's; nullptr without a row.
    static ConfRow<ConfTeamCoach> GetMyCoach();

    // Drops the career managers' instances (the role-selection screen starts every career afresh).
    static void ClearAllManager();

    // "k:v|k:v" style pairs; a repeated key adds its value; a piece that is no number throws.
    static OrderedMap<int, int> GetKvPairs(std::string_view value, std::string_view spliter1,
                                           std::string_view spliter2);
};

}  // namespace Pellagon
