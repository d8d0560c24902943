/*
 * Runs the role's training on the records held in its TrainData: points placed on club bonuses,
 * one special skill at a time and two coaches paid by the week. InitATrainData builds the data,
 * the player's actions (AllotClubBonus, LearnSkill, AssignPersonalCoach) change it, and CheckTrain
 * advances it by the days of a round. Experience goes through the ability manager, energy through
 * RoleManager and costs through the item manager. A skill moves from Init to TRAINING to COMPLETE,
 * and LearnSkill relies on that to refuse a second start. Coach Id 0 marks a place with no coach.
 */
#include "career/TrainManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <stdexcept>
#include <vector>

#include "career/CareerTexts.h"
#include "career/ContractTrainMessages.h"
#include "career/RoleManager.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/DecodeUtil.h"
#include "foundation/config/GameConst.h"
#include "foundation/config/records/ConfClubPlayerBonus.h"
#include "foundation/config/records/ConfMatch.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "state/DayEventResults.h"
#include "state/FastLink.h"
#include "state/LoadedRole.h"
#include "state/RoleData.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniData.h"
#include "state/RoleMiniDataExtensions.h"
#include "state/rules/GameUtil.h"

namespace Pellagon {
namespace {

using Data::PersonalCoachType;
using Data::SkillTrainSate;

constexpr int FreePoints = 8;
constexpr int CoachWeekDays = 7;
constexpr int TrainingPauseDays = 20;
// The requirement list "ability:level|ability:level".
constexpr std::string_view RequireListSeparator = "|";
// For instance "5:3|7:2" asks for ability 5 at level 3 or above and ability 7 at level 2 or above.
constexpr std::string_view RequirePairSeparator = ":";

constexpr LoadedRole Loaded{"TrainManager"};


Data::TrainData& Training(std::string_view operation) { return Loaded.Role(operation).TrainData; }

// Part days are cut off, and the result is negative when the second date is the earlier one: from
// the 10th to the 17th gives 7, the other way round -7.
int WholeDays(const Date& from, const Date& to) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(to - from).count());
}

void MarkCareerDirty(const Data::RoleData& role) { Data::RoleDataExtensions::MarkDirty(role); }

// An empty list asks for nothing and passes. A list that cannot be read is logged and counts as
// not met, so a bad row locks its own skill instead of breaking the caller.
bool RequirementsMet(const ConfSkillTrain& skill) {
    if (skill.Requires.empty())
        return true;
    OrderedMap<int, int> pairs;
    try {
        pairs = GameUtil::GetKvPairs(skill.Requires, RequireListSeparator, RequirePairSeparator);
    } catch (const std::exception& error) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogSkillRequiresBad, skill.Id, error.what()));
        return false;
    }
    IAbilityManager& abilities = GameLogic::AbilityMgr();
    return std::all_of(pairs.begin(), pairs.end(), [&](const auto& pair) {
        auto ability = abilities.GetAbility(pair.first);
        return ability && ability->Level >= pair.second;
    });
}

// The points a club gives the bonuses of the duty, in the order of the duty's bonus rows.
std::vector<int> ClubPoints(const ConfTeam& club, PlayerDuty duty) {
    // Stays empty for a duty other than batter or pitcher; the caller then gets no points and
    // InitATrainData fills in zeros.
    std::optional<ListInt> list;
    if (duty == PlayerDuty::BATTER)
        list = club.BatterBonus;
    else if (duty == PlayerDuty::PITCHER)
        list = club.PitcherBonus;
    else
        BaseDebug::LogError(fmt::format(CareerTexts::LogTrainDutyUnknown, EnumValue(duty)));
    std::vector<int> points;
    for (int i = 0; list && i < list->Length(); ++i)
        points.push_back((*list)[i]);
    return points;
}

}  // namespace

Data::TrainData GameLogic::TrainManager::InitATrainData(PlayerDuty duty) {
    Data::RoleMiniData& summary = Loaded.Summary("InitATrainData");
    ConfigManger& config = ConfigManger::Instance();
    auto club = config.GetConfTeamByID(summary.clubId);
    if (!club)
        throw std::runtime_error(fmt::format(CareerTexts::ConfigRowMissing, "ConfTeam", summary.clubId));
    std::vector<int> points = ClubPoints(*club, duty);
    Data::TrainData data;
    data.SetBonusFreePoint(FreePoints);
    auto bonuses = config.GetAllConfClubPlayerBonus(duty);
    if (bonuses.size() != points.size())
        BaseDebug::LogError(
            fmt::format(CareerTexts::LogClubBonusLength, club->ShortName, points.size(), bonuses.size()));
    // Points and bonus rows are matched by position. With five rows and four points the fifth
    // bonus gets 0, and points beyond the last row are left out.
    for (std::size_t i = 0; i < bonuses.size(); ++i)
        data.SetBonusClubPoint(bonuses[i]->Id, i < points.size() ? points[i] : 0);
    // The list, not GetAbility: a skill of an ability the duty lacks is no error.
    std::set<int> held;
    for (const UserAbility& ability : GameLogic::AbilityMgr().GetAbilityList())
        held.insert(EnumValue(ability.Id));
    for (const auto& skill : config.GetAllConfSkillTrain())
        if (held.contains(skill->Ability)) {
            Data::SkillTrainData entry;
            entry.Id = skill->Id;
            data.AddSkillTrainData(skill->Id, entry);
        }
    data.NewPersonalCoach(PersonalCoachType::EnergyCoach);
    data.NewPersonalCoach(PersonalCoachType::SkillCoach);
    return data;
}

int GameLogic::TrainManager::GetWeeklyCost() {
    int cost = 0;
    for (const auto& coach : Training("GetWeeklyCost").PersonalCoachList())
        if (auto row = coach.Id != 0 ? coach.Cfg() : nullptr)
            cost += row->WeekCost;
    return cost;
}

// A positive addValue places free points and a negative one takes placed points back. The tests
// come before the first change, so a refusal leaves both counts as they were: with 1 point placed,
// -2 is refused because 1 - 2 is below 0.
bool GameLogic::TrainManager::AllotClubBonus(ConfClubPlayerBonusEnum id, int addValue) {
    Data::RoleData& role = Loaded.Role("AllotClubBonus");
    Data::TrainData& data = role.TrainData;
    Data::ClubBonusData* bonus = data.GetBonusData(EnumValue(id));
    // A point taken back must be one the player placed.
    if (data.BonusFreePoint < addValue || !bonus || bonus->TotalPoint() + addValue > GameConst::TALENT_MAX_POINT ||
        bonus->UserAddPoint < 0 || bonus->UserAddPoint + addValue < 0)
        return false;
    bonus->AddUserPoint(addValue);
    data.AddBonusFreePoint(-addValue);
    MarkCareerDirty(role);
    ActionManager::Train::AddTrainPoint.Raise(id);
    return true;
}

int GameLogic::TrainManager::GetDefaultAddPoint(ConfClubPlayerBonusEnum talentEnum) {
    return Training("GetDefaultAddPoint").GetClubPoint(EnumValue(talentEnum));
}

int GameLogic::TrainManager::GetUserAddPoint(ConfClubPlayerBonusEnum talentEnum) {
    return Training("GetUserAddPoint").GetUserAddPoint(EnumValue(talentEnum));
}

// The tests run in a fixed order, so with several obstacles the first one names the error, and the
// record is untouched until all have passed. A skill that is training or complete gets
// TrainOnlyOnce, even while it is itself the one being trained.
SkillError GameLogic::TrainManager::LearnSkill(int id) {
    Data::RoleData& role = Loaded.Role("LearnSkill");
    Data::SkillTrainData* skill = role.TrainData.GetSkillTrainData(id);
    if (!skill)
        return SkillError::SkillDataNotExist;
    if (skill->State != SkillTrainSate::Init)
        return SkillError::TrainOnlyOnce;
    if (role.TrainData.GetTrainingSkill())
        return SkillError::TrainIsLearning;
    auto row = skill->Cfg();
    if (!row)
        return SkillError::SkillCfgNotExist;
    if (!RequirementsMet(*row))
        return SkillError::TrainRequireNotMeet;
    skill->SetState(SkillTrainSate::TRAINING);
    skill->SetBeginTime(role.today);
    // A TrainTime of 10 begun on the 1st ends on the 11th, and CheckSkillComplete closes it when
    // the date is past that day.
    skill->SetEndTime(role.today.AddDays(row->TrainTime));
    MarkCareerDirty(role);
    return SkillError::Success;
}

bool GameLogic::TrainManager::CheckSkillCanTrain(const ConfSkillTrain& skill) {
    Data::SkillTrainData* entry = Training("CheckSkillCanTrain").GetSkillTrainData(skill.Id);
    return entry && entry->State == SkillTrainSate::Init && RequirementsMet(skill);
}

std::shared_ptr<Data::SkillTrainData> GameLogic::TrainManager::GetTrainingSkill() {
    Data::SkillTrainData* skill = Training("GetTrainingSkill").GetTrainingSkill();
    // The caller gets a copy, so changing it does not change the role's record.
    return skill ? std::make_shared<Data::SkillTrainData>(*skill) : nullptr;
}

SkillTrainSate GameLogic::TrainManager::GetSkillTrainSate(int id) {
    Data::SkillTrainData* skill = Training("GetSkillTrainSate").GetSkillTrainData(id);
    return skill ? skill->State : SkillTrainSate::Init;
}

SkillHalfTimeError GameLogic::TrainManager::ReduceSkillHalfTime() {
    Data::RoleData& role = Loaded.Role("ReduceSkillHalfTime");
    Data::SkillTrainData* skill = role.TrainData.GetTrainingSkill();
    if (!skill)
        return SkillHalfTimeError::NoSkillItem;
    int price = DecodeUtilExtension::Decode(GameConst::SPECIAL_TRAIN_SPEEDUP_DIAMOND);
    IItemManager& items = GameLogic::ItemMgr();
    if (!items.CheckDiamondEnough(price))
        return SkillHalfTimeError::NotEnoughDiamond;
    items.ReduceResource(ConfResourceEnum::DIAMOND, price, ItemChangeReason::ReduceSkillHalfTime, true);
    // The days left are halved with the fraction cut off: 7 left become 3, and 1 left becomes 0,
    // which makes the end today. The check below then works from the new date.
    skill->SetEndTime(role.today.AddDays(WholeDays(role.today, skill->EndTime) / 2));
    skill->AddSpeedUpCount(1);
    MarkCareerDirty(role);
    CheckSkillComplete(role.today);
    return SkillHalfTimeError::Success;
}

// Adds the completion's experience a second time and reports both together: an ExpBase of 10 over
// 5 days adds 50 here and reports 100. The caller passes the level from before, while the new one
// is read after the addition.
std::shared_ptr<SkillTrainCompleteResult> GameLogic::TrainManager::DoubleSpecialTrainExp(const ConfSkillTrain& conf,
                                                                                         UserAbility& ua,
                                                                                         int oldLevel) {
    int exp = conf.ExpBase * conf.TrainTime;
    GameLogic::AbilityMgr().AddAbilityExp(EnumValue(ua.Id), exp, ua);
    MarkCareerDirty(Loaded.Role("DoubleSpecialTrainExp"));
    return std::make_shared<SkillTrainCompleteResult>(conf.Id, 2 * exp, oldLevel, ua.Level);
}

bool GameLogic::TrainManager::IsNeedTrainSkillRedDot() {
    if (Loaded.Summary("IsNeedTrainSkillRedDot").matchId != ConfMatchEnum::MPB ||
        Training("IsNeedTrainSkillRedDot").GetTrainingSkill())
        return false;
    const auto& skills = ConfigManger::Instance().GetAllConfSkillTrain();
    return std::any_of(skills.begin(), skills.end(), [this](const auto& skill) { return CheckSkillCanTrain(*skill); });
}

bool GameLogic::TrainManager::IsPersonalLearning(int id) {
    auto row = ConfigManger::Instance().GetConfPersonalTrainById(id);
    return row && IsPersonalLearning(*row);
}

bool GameLogic::TrainManager::IsPersonalLearning(const ConfPersonalTrian& conf) {
    const Data::PersonalCoachData* coach =
        Training("IsPersonalLearning").GetPersonalCoach(static_cast<PersonalCoachType>(conf.Type));
    // Id 0 means no coach, so without this test a row numbered 0 would count as learning on an
    // empty place.
    return coach && coach->Id != 0 && coach->Id == conf.Id;
}

AssignPersonalCoachError GameLogic::TrainManager::AssignPersonalCoach(int id) {
    Data::RoleData& role = Loaded.Role("AssignPersonalCoach");
    auto row = ConfigManger::Instance().GetConfPersonalTrainById(id);
    if (!row)
        throw std::runtime_error(fmt::format(CareerTexts::ConfigRowMissing, "ConfPersonalTrian", id));
    auto type = static_cast<PersonalCoachType>(row->Type);
    if (type != PersonalCoachType::EnergyCoach && type != PersonalCoachType::SkillCoach)
        throw std::runtime_error(fmt::format(CareerTexts::CoachTypeUnknown, id, row->Type));
    role.TrainData.NewPersonalCoach(type);
    Data::PersonalCoachData* coach = role.TrainData.GetPersonalCoach(type);
    if (coach->Id == row->Id)
        return AssignPersonalCoachError::Duplicate;
    IItemManager& items = GameLogic::ItemMgr();
    if (items.GetCount(ConfResourceEnum::MONEY) < row->WeekCost)
        return AssignPersonalCoachError::NotEnoughMoney;
    // The first week is paid on assignment and covers seven days from today; later weeks are
    // charged by CheckPersonalCoachCost.
    items.ReduceResource(ConfResourceEnum::MONEY, row->WeekCost, ItemChangeReason::AssignPersonalCoach, false);
    coach->SetId(row->Id);
    coach->SetEndTime(role.today.AddDays(CoachWeekDays));
    MarkCareerDirty(role);
    ActionManager::Train::LearnPersonalTrain.Raise();
    return AssignPersonalCoachError::Success;
}

void GameLogic::TrainManager::StopPersonalCoach(PersonalCoachType type, PersonalCoachStopReason reason) {
    Data::RoleData& role = Loaded.Role("StopPersonalCoach");
    Data::PersonalCoachData* coach = role.TrainData.GetPersonalCoach(type);
    // Stopping a place with no coach ends here, so it sends no message and raises no event.
    if (!coach || coach->Id == 0)
        return;
    coach->SetId(0);
    coach->SetEndTime(role.today);
    // A reason not listed below leaves this empty: the coach is still stopped and the event
    // raised, but no message is made.
    std::optional<int> code;
    switch (reason) {
    case PersonalCoachStopReason::NotEnoughMoney:
        code = 0;
        break;
    case PersonalCoachStopReason::NewLeague:
        code = 2;
        break;
    case PersonalCoachStopReason::UserStop:
        code = 3;
        break;
    }
    auto messages = ContractTrainMessages::Get();
    if (code && type == PersonalCoachType::SkillCoach)
        messages->CreateSkillCoachMessage(*code);
    else if (code && type == PersonalCoachType::EnergyCoach)
        messages->CreateEnergyCoachMessage(*code);
    // Off the main thread the event is posted there.
    ActionManager::Train::LearnPersonalTrain.Raise();
}

// Both coaches are charged after the days have been trained, so a coach who leaves for lack of
// money has still counted for those days. The skill coach is charged first: with 100 money and a
// cost of 80 each, it is renewed and the remaining 20 do not keep the energy coach.
void GameLogic::TrainManager::CheckTrain(const Date& today, int days) {
    int energyPerDay = Training("CheckTrain").GetPersonalTrainHp(PersonalCoachType::EnergyCoach);
    GameLogic::RoleManager::Instance().UpdateEnergy(days * energyPerDay);
    CheckCommonTrain(today, days);
    CheckPersonalCoachCost(PersonalCoachType::SkillCoach, today);
    CheckPersonalCoachCost(PersonalCoachType::EnergyCoach, today);
    CheckSkillComplete(today);
}

void GameLogic::TrainManager::CheckCommonTrain(const Date& today, int days) {
    Data::RoleData& role = Loaded.Role("CheckCommonTrain");
    Data::RoleMiniData& summary = Loaded.Summary("CheckCommonTrain");
    // A round that ends on the twentieth day or before trains nothing.
    if (role.birthDate.AddDays(TrainingPauseDays) >= today)
        return;
    ConfigManger& config = ConfigManger::Instance();
    auto league = config.GetConfMatchById(summary.leagueLevel);
    if (!league) {
        BaseDebug::LogError(fmt::format(CareerTexts::ConfigRowMissing, "ConfMatch", EnumValue(summary.leagueLevel)));
        return;
    }
    int r = role.TrainData.GetPersonalTrainRate(PersonalCoachType::SkillCoach);
    double prestige = GameLogic::ClubMgr().GetClubPrestigeRatio(summary.clubId);
    // The cube widens the gap between clubs: a ratio of 0.5 leaves 0.125 of the experience.
    float p3 = static_cast<float>(std::pow(prestige, 3));
    IAbilityManager& abilities = GameLogic::AbilityMgr();
    int total = 0, leftover = 0;
    bool gaveExp = false;
    std::vector<int> trained, levelledUp, strayBonuses;
    auto levelUp = [&](int id) {
        if (std::find(levelledUp.begin(), levelledUp.end(), id) == levelledUp.end())
            levelledUp.push_back(id);
    };
    for (const Data::ClubBonusData& bonus : role.TrainData.BonusList()) {
        int points = bonus.TotalPoint();
        auto row = points != 0 ? config.GetConfClubPlayerBonusById(bonus.Id) : nullptr;
        if (!row)
            continue;
        if (!row->AbilityList || row->AbilityList->Length() == 0) {
            BaseDebug::LogError(fmt::format(CareerTexts::LogBonusWithoutAbilities, bonus.Id));
            continue;
        }
        // With a coach rate of 20, a cubed prestige of 1, a TrainExp of 5, 2 days and 3 points
        // this is 120 * 30 / 100 = 36, or 12 for each of three abilities. A result of 0 or less
        // trains nothing.
        float d = static_cast<float>(r + 100) * (p3 * static_cast<float>(league->TrainExp * days * points)) / 100.0f;
        if (d <= 0)
            continue;
        gaveExp = true;
        // The total takes the whole amount before the split, so it can exceed the sum of the
        // shares: 37 over three abilities counts 37, while each gets 12.
        total += static_cast<int>(d);
        int share = static_cast<int>(d / static_cast<float>(row->AbilityList->Length()));
        for (int i = 0; i < row->AbilityList->Length(); ++i) {
            int id = (*row->AbilityList)[i];
            auto ability = abilities.GetAbility(id);
            if (!ability) {
                leftover += share;
                strayBonuses.push_back(bonus.Id);
                continue;
            }
            trained.push_back(id);
            if (abilities.AddAbilityExp(id, share, *ability) > 0)
                levelUp(id);
        }
    }
    std::vector<UserAbility> all = leftover > 0 ? abilities.GetAbilityList() : std::vector<UserAbility>{};
    if (leftover > 0 && all.empty())
        BaseDebug::LogError(
            fmt::format(CareerTexts::LogTrainWithoutAbilities, fmt::join(strayBonuses, ", "), leftover));
    if (!all.empty()) {
        // The pooled shares are split evenly and the remainder dropped: 25 over 4 abilities gives
        // 6 each.
        for (UserAbility& ability : all)
            if (abilities.AddAbilityExp(EnumValue(ability.Id), leftover / static_cast<int>(all.size()), ability) > 0)
                levelUp(EnumValue(ability.Id));
    }
    auto messages = ContractTrainMessages::Get();
    bool anyAbility = !trained.empty() || !levelledUp.empty();
    // A common training message that already exists stops a second one from being made. The
    // experience above has been given either way.
    if (gaveExp && anyAbility && !messages->ExistMsgType(ConfMainMsgTypeEnum::MSG_TRAIN_COMMON))
        messages->CreateCommonTrainMessage(days, total, trained, levelledUp);
}

void GameLogic::TrainManager::CheckPersonalCoachCost(PersonalCoachType type, const Date& today) {
    Data::PersonalCoachData* coach = Training("CheckPersonalCoachCost").GetPersonalCoach(type);
    if (!coach || coach->Id == 0 || coach->EndTime > today.AddDays(CoachWeekDays))
        return;
    auto row = coach->Cfg();
    // Without its row the cost is unknown, so the coach stays and nothing is charged.
    if (!row) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogCoachRowMissing, coach->Id));
        return;
    }
    IItemManager& items = GameLogic::ItemMgr();
    if (items.GetCount(ConfResourceEnum::MONEY) >= row->WeekCost) {
        items.ReduceResource(ConfResourceEnum::MONEY, row->WeekCost, ItemChangeReason::RenewPersonalCoach, false);
        // The week is added to the old end date, not to today, so days already paid for are kept:
        // an end on the 10th renewed on the 5th becomes the 17th.
        coach->SetEndTime(coach->EndTime.AddDays(CoachWeekDays));
        return;
    }
    // The days still paid for are settled before the coach leaves.
    long long owed = static_cast<long long>(WholeDays(today, coach->EndTime)) * row->WeekCost;
    if (owed >= CoachWeekDays)
        items.ReduceResource(ConfResourceEnum::MONEY, owed / CoachWeekDays, ItemChangeReason::RenewPersonalCoach,
                             false);
    StopPersonalCoach(type, PersonalCoachStopReason::NotEnoughMoney);
}

void GameLogic::TrainManager::CheckSkillComplete(const Date& today) {
    Data::SkillTrainData* skill = Training("CheckSkillComplete").GetTrainingSkill();
    auto row = skill ? skill->Cfg() : nullptr;
    if (!row)
        return;
    if (skill->EndTime >= today) {
        int days = WholeDays(skill->BeginTime, today);
        // Moving the begin date to today stops the same days from costing energy twice. From the
        // 3rd to the 5th with an ApSpeed of 4 takes 8, and a second call on the 5th takes 0.
        skill->SetBeginTime(today);
        GameLogic::RoleManager::Instance().UpdateEnergy(-days * row->ApSpeed);
        return;
    }
    // Marked complete before the ability is looked up, so a skill whose ability the role lacks
    // also ends and frees the place for the next; it then gives no experience, message or result.
    skill->SetState(SkillTrainSate::COMPLETE);
    IAbilityManager& abilities = GameLogic::AbilityMgr();
    auto ability = abilities.GetAbility(row->Ability);
    if (!ability)
        return;
    int oldLevel = ability->Level;
    int exp = row->ExpBase * row->TrainTime;
    abilities.AddAbilityExp(row->Ability, exp, *ability);
    ContractTrainMessages::Get()->CreateSkillTrainMessageWhenComplete(*row, oldLevel, ability->Level, exp);
    if (auto results = FastLink::Result())
        results->SafeAdd(std::make_shared<SkillTrainCompleteResult>(row->Id, exp, oldLevel, ability->Level));
}

// The argument plays no part: points are reset for the training data as a whole and the free
// points return to eight.
void GameLogic::TrainManager::ResetBonus(ConfClubPlayerBonusEnum) {
    Data::TrainData& data = Training("ResetBonus");
    data.ResetBonusPoints();
    data.SetBonusFreePoint(FreePoints);
}

void GameLogic::TrainManager::DoubleSkillExp(int skillId, int oldLevel) {
    Data::RoleData& role = Loaded.Role("DoubleSkillExp");
    ConfigManger& config = ConfigManger::Instance();
    Data::SkillTrainData* last = role.TrainData.GetLastCompleteSkill();
    auto lastRow = last ? last->Cfg() : nullptr;
    auto row = config.GetConfSkillTrainById(skillId);
    // Both the last completed skill and the row for skillId are needed; with either missing, the
    // call is logged and gives nothing.
    if (!lastRow || !row) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogDoubleSkillNothing, skillId));
        return;
    }
    IAbilityManager& abilities = GameLogic::AbilityMgr();
    auto ability = abilities.GetAbility(row->Ability);
    if (!ability)
        return;
    int exp = lastRow->ExpBase * lastRow->TrainTime;
    abilities.AddAbilityExp(row->Ability, exp, *ability);
    // The message states twice exp, while exp is added once here; the other half stands for what
    // the completion gave.
    ContractTrainMessages::Get()->CreateSkillTrainMessageWhenComplete(*row, oldLevel, ability->Level, 2 * exp);
    MarkCareerDirty(role);
    Data::RoleMiniDataExtensions::MarkDirty(Loaded.Summary("DoubleSkillExp"));
}

// Writes the id to the log and leaves the training data alone.
void GameLogic::TrainManager::Train(int tid) { BaseDebug::Log(fmt::format(CareerTexts::LogTrain, tid)); }

}  // namespace Pellagon
