/*
 * Gives the career logic one interface for club bonus points, skill training and personal coaches,
 * with result codes for calls that can be refused. LearnSkill, ReduceSkillHalfTime and
 * AssignPersonalCoach each answer with an enum of their own, while AllotClubBonus answers with a
 * bool. The interface itself holds no data.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/config/enums/ConfClubPlayerBonusEnum.h"
#include "foundation/config/records/ConfPersonalTrian.h"
#include "foundation/config/records/ConfSkillTrain.h"
#include "state/PersonalCoachData.h"
#include "state/SkillTrainCompleteResult.h"
#include "state/SkillTrainData.h"
#include "state/UserAbility.h"

namespace Pellagon {

// Why a special skill cannot be learnt.
enum class SkillError : std::int32_t {
    Success = 0,
    SkillDataNotExist = 1,
    TrainOnlyOnce = 2,
    TrainIsLearning = 3,
    SkillCfgNotExist = 4,
    TrainRequireNotMeet = 5,
};
// Success is 0, and a scoped enum does not turn into a bool by itself, so callers compare with
// Success by name.
enum class SkillHalfTimeError : std::int32_t { Success = 0, NoSkillItem = 1, NotEnoughDiamond = 2 };
enum class AssignPersonalCoachError : std::int32_t { Success = 0, Duplicate = 1, NotEnoughMoney = 2 };
// Not a result code: 0 is a real reason here, so a zero-initialised value already names a cause.
enum class PersonalCoachStopReason : std::int32_t { NotEnoughMoney = 0, NewLeague = 1, UserStop = 2 };

// The training manager of the career logic: bonus points, club training, special skills and
// personal coaches.
class ITrainManager {
public:
    virtual ~ITrainManager() = default;

    virtual int GetWeeklyCost() = 0;
    virtual bool AllotClubBonus(ConfClubPlayerBonusEnum id, int addValue) = 0;
    virtual int GetDefaultAddPoint(ConfClubPlayerBonusEnum talentEnum) = 0;
    virtual int GetUserAddPoint(ConfClubPlayerBonusEnum talentEnum) = 0;
    virtual SkillError LearnSkill(int id) = 0;
    virtual bool CheckSkillCanTrain(const ConfSkillTrain& skill) = 0;
    // nullptr when no skill is in training.
    virtual std::shared_ptr<Data::SkillTrainData> GetTrainingSkill() = 0;
    virtual Data::SkillTrainSate GetSkillTrainSate(int id) = 0;
    virtual SkillHalfTimeError ReduceSkillHalfTime() = 0;
    // Takes ua by non-const reference, so an implementation may change the caller's record during
    // the call.
    virtual std::shared_ptr<SkillTrainCompleteResult> DoubleSpecialTrainExp(const ConfSkillTrain& conf,
                                                                            UserAbility& ua, int oldLevel) = 0;
    virtual bool IsNeedTrainSkillRedDot() = 0;
    virtual bool IsPersonalLearning(int id) = 0;
    virtual bool IsPersonalLearning(const ConfPersonalTrian& conf) = 0;
    virtual AssignPersonalCoachError AssignPersonalCoach(int id) = 0;
    virtual void StopPersonalCoach(Data::PersonalCoachType type, PersonalCoachStopReason reason) = 0;
    virtual void DestroyInstance() = 0;
};

}  // namespace Pellagon
