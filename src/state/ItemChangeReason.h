#pragma once

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// Why a resource or item changed; carried by every grant and take.
PELLAGON_NAMED_ENUM(ItemChangeReason,
    (DevUI, 0), (CreateRole, 1), (AchvPointReward, 2), (OpenShopBox, 4), (WeeklySalary, 5),
    (RenewPersonalCoach, 6), (AssignPersonalCoach, 7), (BuyHp, 8), (BuyStatus, 9), (UpdateEquip, 10),
    (ReduceSkillHalfTime, 11), (BuyAdvocate, 12), (BuyExpBuf, 13), (ContractGoal, 14), (ClearSeasonCD, 15),
    (Day7FreeReward, 16), (RandomEventChoose, 18), (ClubTargetComplete, 19), (Email, 20), (DailyShop, 21),
    (OpeningDayReward, 22), (ClutchIDo, 23), (SystemGive, 24))

}  // namespace Pellagon
