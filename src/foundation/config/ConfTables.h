/*
 * Holds the compile-time list of configuration record types and the walk over it. ForEach calls a
 * templated functor once for each type in a range of places, so the caller works with the type
 * itself and not with a run-time value. ConfLoadReport walks the whole list to look up each table,
 * while ConfTableLoadSlice walks one part of it to collect load routines. A type's place decides
 * when it is loaded, which slice compiles it and where reports name it. A new record type needs
 * both its include here and a place in the list.
 */
#pragma once

#include "foundation/config/ConfColumns.h"
#include "foundation/config/records/Conf7Days.h"
#include "foundation/config/records/ConfAbility.h"
#include "foundation/config/records/ConfAbilityLevel.h"
#include "foundation/config/records/ConfAchv.h"
#include "foundation/config/records/ConfAchvGroup.h"
#include "foundation/config/records/ConfAchvPointReward.h"
#include "foundation/config/records/ConfAchvTrigger.h"
#include "foundation/config/records/ConfAge.h"
#include "foundation/config/records/ConfArmor.h"
#include "foundation/config/records/ConfArmorAbility.h"
#include "foundation/config/records/ConfArmorEffect.h"
#include "foundation/config/records/ConfArmorLevel.h"
#include "foundation/config/records/ConfAwardNpc.h"
#include "foundation/config/records/ConfBaseProp.h"
#include "foundation/config/records/ConfBatBall.h"
#include "foundation/config/records/ConfBattleWLFactor.h"
#include "foundation/config/records/ConfBoxReward.h"
#include "foundation/config/records/ConfClubPlayerBonus.h"
#include "foundation/config/records/ConfClubTarget.h"
#include "foundation/config/records/ConfContract.h"
#include "foundation/config/records/ConfCountry.h"
#include "foundation/config/records/ConfCountryTeam2Country.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfDraftNpc.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfEventType.h"
#include "foundation/config/records/ConfExchange.h"
#include "foundation/config/records/ConfGoods.h"
#include "foundation/config/records/ConfHexagon.h"
#include "foundation/config/records/ConfHofNpc.h"
#include "foundation/config/records/ConfHonor.h"
#include "foundation/config/records/ConfMPBGroup.h"
#include "foundation/config/records/ConfMainMsg.h"
#include "foundation/config/records/ConfMainMsgType.h"
#include "foundation/config/records/ConfMainTextMsg.h"
#include "foundation/config/records/ConfMatch.h"
#include "foundation/config/records/ConfMatchCD.h"
#include "foundation/config/records/ConfMatchType.h"
#include "foundation/config/records/ConfMiPB2MPB.h"
#include "foundation/config/records/ConfMiscReward.h"
#include "foundation/config/records/ConfMyAbility.h"
#include "foundation/config/records/ConfName.h"
#include "foundation/config/records/ConfPersonalGoal.h"
#include "foundation/config/records/ConfPersonalGoalType.h"
#include "foundation/config/records/ConfPersonalTrian.h"
#include "foundation/config/records/ConfPitchBall.h"
#include "foundation/config/records/ConfPitchBallLevel.h"
#include "foundation/config/records/ConfPlayStep.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/config/records/ConfPosition.h"
#include "foundation/config/records/ConfPrestige.h"
#include "foundation/config/records/ConfRandomEvent.h"
#include "foundation/config/records/ConfRandomEventChoose.h"
#include "foundation/config/records/ConfResType.h"
#include "foundation/config/records/ConfResource.h"
#include "foundation/config/records/ConfRoleStat.h"
#include "foundation/config/records/ConfRoles.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/config/records/ConfScheduleStage.h"
#include "foundation/config/records/ConfShop.h"
#include "foundation/config/records/ConfShopBox.h"
#include "foundation/config/records/ConfShopDaily.h"
#include "foundation/config/records/ConfSkillTrain.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/config/records/ConfTeamCoach.h"
#include "foundation/config/records/ConfTeamTier.h"
#include "foundation/config/records/ConfTimeline.h"
#include "foundation/config/records/ConfWBCCountry.h"

#include <cstddef>
#include <utility>

namespace Pellagon {

// A list of configuration record types. Each type names its own resource: ConfigTexts::TableFolder
// + ConfTableName<T>().
template <ConfRecord... T>
struct ConfTableList {
    // ConfTableLoadSlice cuts its bounds from this number by integer division: 68 types in 4
    // slices start at 0, 17, 34 and 51. A count that does not divide evenly still loses and
    // doubles nothing, as one slice's end is the next one's begin: 70 types would give 0, 17, 35,
    // 52 and 70.
    static constexpr std::size_t Count = sizeof...(T);

    // Calls f.template operator()<T>() for every type whose place in the list lies in [Begin, End),
    // in list order; the other types' code is not instantiated.
    template <std::size_t Begin = 0, std::size_t End = Count, class F>
    static void ForEach(F&& f) {
        // The lambda gives the index pack a name, so that T and Index expand side by side and
        // Index is the place of T. The comma fold runs the calls from left to right, which is what
        // keeps list order. f is called many times, so it is used as an lvalue and not forwarded;
        // what it captures by reference, such as the counters of ConfLoadReport::Make, builds up
        // over the walk.
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            ([&] {
                // This has to be if constexpr: with a plain if, the call for a type outside the
                // range would still be compiled, and each slice unit would instantiate the loading
                // code of all types. ForEach<17, 34> calls f for places 17 to 33; equal bounds
                // call nothing.
                if constexpr (Index >= Begin && Index < End)
                    f.template operator()<T>();
            }(), ...);
        }(std::index_sequence_for<T...>{});
    }
};

// Every configuration table, in the order the start-up loads them (AutoLoadConf): the one list the
// loader, the data validator and the tests walk. The tables do not refer to one another while
// loading; the order is fixed so that start-up runs the same way every time.
using ConfTables = ConfTableList<
    ConfCountry, ConfPrestige, ConfAge, ConfHexagon, ConfPosition, ConfRoles, ConfRoleStat, ConfBaseProp,
    ConfName, ConfAwardNpc, ConfHofNpc, ConfAchv, ConfAchvPointReward, ConfAchvGroup, ConfAchvTrigger,
    ConfHonor, ConfDraftNpc, Conf7Days, ConfExchange, ConfMiscReward, ConfWBCCountry, ConfClubPlayerBonus,
    ConfSkillTrain, ConfPersonalTrian, ConfBattleWLFactor, ConfMyAbility, ConfPlayer, ConfMainTextMsg,
    ConfMainMsg, ConfMainMsgType, ConfShop, ConfShopBox, ConfBoxReward, ConfShopDaily, ConfPlayStep,
    ConfAbility, ConfAbilityLevel, ConfMPBGroup, ConfCountryTeam2Country, ConfTeam, ConfMiPB2MPB,
    ConfTeamTier, ConfTeamCoach, ConfTimeline, ConfEventType, ConfEvent, ConfRandomEvent,
    ConfRandomEventChoose, ConfDivision, ConfMatchCD, ConfMatch, ConfMatchType, ConfSchedule,
    ConfScheduleStage, ConfPersonalGoal, ConfPersonalGoalType, ConfContract, ConfPitchBall,
    ConfPitchBallLevel, ConfBatBall, ConfArmor, ConfArmorAbility, ConfArmorLevel, ConfArmorEffect,
    ConfResource, ConfResType, ConfGoods, ConfClubTarget>;

}  // namespace Pellagon
