#pragma once

#include <vector>

#include "foundation/util/OrderedMap.h"
#include "state/ClubBonusData.h"
#include "state/PersonalCoachData.h"
#include "state/SaveKeys.h"
#include "state/SkillTrainData.h"

namespace Pellagon::Data {

// The role's training state: club bonus points, special-skill trainings and personal coaches.
// Lookups hand out pointers into the maps, valid until the map changes.
class TrainData {
public:
    OrderedMap<int, ClubBonusData> _bonusDict;
    OrderedMap<int, SkillTrainData> _skillTrainDict;
    int BonusFreePoint = 0;
    OrderedMap<PersonalCoachType, PersonalCoachData> _personalCoachDict;

    void AddBonusFreePoint(int n) { BonusFreePoint += n; }
    void SetBonusFreePoint(int n) { BonusFreePoint = n; }
    bool IsFreePointMax() const { return BonusFreePoint > 7; }

    void SetBonusClubPoint(int id, int points);
    // Only for an existing entry.
    void AddBonusClubPoint(int id, int points);
    void ResetBonusPoints();
    ClubBonusData* GetBonusData(int id) { return _bonusDict.Find(id); }
    int GetUserAddPoint(int id) const;
    int GetClubPoint(int id) const;
    int GetTotalBonusPoint() const;
    std::vector<ClubBonusData> BonusList() const;

    void NewPersonalCoach(PersonalCoachType type);
    PersonalCoachData* GetPersonalCoach(PersonalCoachType type) { return _personalCoachDict.Find(type); }
    std::vector<PersonalCoachData> PersonalCoachList() const;
    // The coach row's Ratio while the coach of that kind works, else 0.
    int GetPersonalTrainRate(PersonalCoachType type) const;
    // For a working energy coach BaseAp × (Ratio + 100) / 100 in whole numbers, else 0.
    int GetPersonalTrainHp(PersonalCoachType type) const;

    // An existing record stays.
    void AddSkillTrainData(int id, const SkillTrainData& data);
    SkillTrainData* GetSkillTrainData(int id) { return _skillTrainDict.Find(id); }
    // The first record in map order in training, else nullptr.
    SkillTrainData* GetTrainingSkill();
    // The last record in map order that completed, else nullptr.
    SkillTrainData* GetLastCompleteSkill();
    // An id without a record is logged.
    void ChangeSkillState(int id, SkillTrainSate state);

private:
    const PersonalCoachData* WorkingCoach(PersonalCoachType type) const;
};

SAVE_KEYS(TrainData,
    KEY(0, _bonusDict),
    KEY(1, _skillTrainDict),
    KEY(2, BonusFreePoint),
    KEY(3, _personalCoachDict));

}  // namespace Pellagon::Data
