/*
 * Maintains bonus points, coaches and skill trainings in separate maps and works out what they
 * yield. Configured rows are looked up on demand, and the rate methods turn a missing row into 0.
 * Coach effects pass through WorkingCoach, so a coach whose time has run out stays in the map but
 * gives nothing.
 */
#include "state/TrainData.h"

#include <fmt/format.h>

#include "foundation/config/ConfigManger.h"
#include "foundation/core/BaseDebug.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/StateTexts.h"

namespace Pellagon::Data {

ConfRow<ConfSkillTrain> SkillTrainData::Cfg() const {
    const auto* table = ConfigManger::Instance().GetTable<ConfSkillTrain>();
    return table ? table->GetByID(Id) : nullptr;
}

ConfRow<ConfPersonalTrian> PersonalCoachData::Cfg() const {
    const auto* table = ConfigManger::Instance().GetTable<ConfPersonalTrian>();
    return table ? table->GetByID(Id) : nullptr;
}

bool PersonalCoachData::IsWork() const {
    // Id 0 never counts as working, whatever EndTime holds.
    if (Id == 0)
        return false;
    auto role = FastLink::RoleData();
    // The end day itself still counts. Without a role there is no current day to compare, so the
    // coach is not working.
    return role && EndTime >= role->today;
}

void TrainData::SetBonusClubPoint(int id, int points) {
    // The entry is created with zero points first, so the at call below finds it.
    // AddBonusClubPoint ignores an unknown id instead.
    if (!_bonusDict.contains(id))
        _bonusDict.Set(id, ClubBonusData{id, 0, 0});
    _bonusDict.at(id).SetClubPoint(points);
}

void TrainData::AddBonusClubPoint(int id, int points) {
    if (ClubBonusData* bonus = _bonusDict.Find(id))
        bonus->AddClubPoint(points);
}

void TrainData::ResetBonusPoints() {
    // Entries stay in the map with their points at 0; BonusFreePoint is not touched.
    for (auto& [id, bonus] : _bonusDict) {
        bonus.SetUserPoint(0);
        bonus.SetClubPoint(0);
    }
}

int TrainData::GetUserAddPoint(int id) const {
    const ClubBonusData* bonus = _bonusDict.Find(id);
    return bonus ? bonus->UserAddPoint : 0;
}

int TrainData::GetClubPoint(int id) const {
    const ClubBonusData* bonus = _bonusDict.Find(id);
    return bonus ? bonus->ClubAddPoint : 0;
}

int TrainData::GetTotalBonusPoint() const {
    int total = 0;
    for (const auto& [id, bonus] : _bonusDict)
        total += bonus.TotalPoint();
    return total;
}

std::vector<ClubBonusData> TrainData::BonusList() const {
    // The list holds copies, so changing them does not reach the map.
    std::vector<ClubBonusData> list;
    for (const auto& [id, bonus] : _bonusDict)
        list.push_back(bonus);
    return list;
}

void TrainData::NewPersonalCoach(PersonalCoachType type) {
    // A coach already stored for this type is kept unchanged.
    if (!_personalCoachDict.contains(type))
        _personalCoachDict.Set(type, PersonalCoachData{});
}

std::vector<PersonalCoachData> TrainData::PersonalCoachList() const {
    std::vector<PersonalCoachData> list;
    for (const auto& [type, coach] : _personalCoachDict)
        list.push_back(coach);
    return list;
}

const PersonalCoachData* TrainData::WorkingCoach(PersonalCoachType type) const {
    const PersonalCoachData* coach = _personalCoachDict.Find(type);
    return coach && coach->IsWork() ? coach : nullptr;
}

int TrainData::GetPersonalTrainRate(PersonalCoachType type) const {
    const PersonalCoachData* coach = WorkingCoach(type);
    // A coach that is absent or not working leaves the row null too, so one check below covers
    // each case.
    auto row = coach ? coach->Cfg() : nullptr;
    return row ? row->Ratio : 0;
}

int TrainData::GetPersonalTrainHp(PersonalCoachType type) const {
    if (type != PersonalCoachType::EnergyCoach)
        return 0;
    const PersonalCoachData* coach = WorkingCoach(type);
    auto row = coach ? coach->Cfg() : nullptr;
    // Multiplying before dividing keeps the percentage: BaseAp 50 and Ratio 25 give 6250 / 100 =
    // 62, while dividing 125 by 100 first would give 50.
    return row ? row->BaseAp * (row->Ratio + 100) / 100 : 0;
}

void TrainData::AddSkillTrainData(int id, const SkillTrainData& data) {
    if (!_skillTrainDict.contains(id))
        _skillTrainDict.Set(id, data);
}

SkillTrainData* TrainData::GetTrainingSkill() {
    for (auto& [id, skill] : _skillTrainDict)
        if (skill.State == SkillTrainSate::TRAINING)
            return &skill;
    return nullptr;
}

SkillTrainData* TrainData::GetLastCompleteSkill() {
    SkillTrainData* last = nullptr;
    // There is no early exit, so later matches overwrite earlier ones; the order is that of the
    // map, not of completion.
    for (auto& [id, skill] : _skillTrainDict)
        if (skill.State == SkillTrainSate::COMPLETE)
            last = &skill;
    return last;
}

void TrainData::ChangeSkillState(int id, SkillTrainSate state) {
    SkillTrainData* skill = _skillTrainDict.Find(id);
    if (skill == nullptr) {
        BaseDebug::LogError(fmt::format(StateTexts::LogNoSkillTraining, id));
        return;
    }
    skill->SetState(state);
}

}  // namespace Pellagon::Data
