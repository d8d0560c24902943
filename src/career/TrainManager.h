#pragma once

#include <memory>

#include "career/GameLogic.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "foundation/core/Singleton.h"
#include "state/Date.h"
#include "career/ITrainManager.h"
#include "state/TrainData.h"

namespace Pellagon {

// The role's development between games: the club's bonus points, the weekly club training, the
// personal coaches paid week by week and the special skills. Keeps no state: everything lives in
// the loaded role's training record. The after-round check runs on the round's worker thread and
// saves only what the energy change saves; the rest runs on the main thread from the screens.
class GameLogic::TrainManager : public ITrainManager, public Singleton<GameLogic::TrainManager> {
public:
    int GetWeeklyCost() override;
    bool AllotClubBonus(ConfClubPlayerBonusEnum id, int addValue) override;
    int GetDefaultAddPoint(ConfClubPlayerBonusEnum talentEnum) override;
    int GetUserAddPoint(ConfClubPlayerBonusEnum talentEnum) override;
    SkillError LearnSkill(int id) override;
    bool CheckSkillCanTrain(const ConfSkillTrain& skill) override;
    std::shared_ptr<Data::SkillTrainData> GetTrainingSkill() override;
    Data::SkillTrainSate GetSkillTrainSate(int id) override;
    // The diamonds taken are saved with the account, the halved time with the career.
    SkillHalfTimeError ReduceSkillHalfTime() override;
    std::shared_ptr<SkillTrainCompleteResult> DoubleSpecialTrainExp(const ConfSkillTrain& conf, UserAbility& ua,
                                                                    int oldLevel) override;
    bool IsNeedTrainSkillRedDot() override;
    bool IsPersonalLearning(int id) override;
    bool IsPersonalLearning(const ConfPersonalTrian& conf) override;
    // std::runtime_error for an id without a coach row, or a row of no coach kind.
    AssignPersonalCoachError AssignPersonalCoach(int id) override;
    void StopPersonalCoach(Data::PersonalCoachType type, PersonalCoachStopReason reason) override;
    void DestroyInstance() override { Destroy(); }

    // After a round of `days` days ending on `today`: the energy coach's energy, the club training,
    // the coaches' renewals and the special skill's progress.
    void CheckTrain(const Date& today, int days);
    // The training record of a new role of that duty, for the club the role summary names;
    // std::runtime_error when the club has no row.
    Data::TrainData InitATrainData(PlayerDuty duty);
    void ResetBonus(ConfClubPlayerBonusEnum id);
    void DoubleSkillExp(int skillId, int oldLevel);
    void Train(int tid);

private:
    friend class Singleton<GameLogic::TrainManager>;
    TrainManager() = default;

    void CheckCommonTrain(const Date& today, int days);
    void CheckPersonalCoachCost(Data::PersonalCoachType type, const Date& today);
    void CheckSkillComplete(const Date& today);
};

}  // namespace Pellagon
