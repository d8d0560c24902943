#pragma once

#include "state/EventResult.h"

namespace Pellagon {

// A special skill's training has ended (event type 6005): the ability it raised and its levels.
class SkillTrainCompleteResult : public EventResult {
public:
    int SkillId = 0;
    int TotalExp = 0;
    int LastLevel = 0;
    int NowLevel = 0;

    SkillTrainCompleteResult(int skillId, int totalExp, int lastLevel, int nowLevel)
        : EventResult(ConfEventTypeEnum::SkillTrainComplete),
          SkillId(skillId),
          TotalExp(totalExp),
          LastLevel(lastLevel),
          NowLevel(nowLevel) {}
};

}  // namespace Pellagon
