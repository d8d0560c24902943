/*
 * Carries a role from creation to retirement by changing the loaded role's career data, its
 * summary and the account, and raises messages through a replaceable steps object. Creation is
 * split in two: an outer method takes copies and undoes a failure, and an inner one builds the
 * records in a fixed order. During a round the day counter runs first, then the weekly pay on
 * Mondays, then the daily upkeep, so pay and upkeep see the new date. Rewarded-video recoveries
 * pass through the round gate and judge the role's state when they run, not when they were asked
 * for.
 */
#include "career/RoleManager.h"

#include <boost/algorithm/string/replace.hpp>
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "career/CareerPorts.h"
#include "career/CareerTexts.h"
#include "career/GameManager.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/enums/ConfMainTextMsgEnum.h"
#include "foundation/config/records/ConfMainTextMsg.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/RoundGate.h"
#include "foundation/i18n/i18nManager.h"
#include "foundation/util/TimeUtils.h"
#include "foundation/util/Utility.h"
#include "platform/Clock.h"
#include "state/DataManager.h"
#include "state/FastLink.h"
#include "state/LoadedRole.h"
#include "state/GameDataExtensions.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniDataExtensions.h"
#include "state/SaveFiles.h"
#include "state/StatePorts.h"
#include "state/StateTexts.h"

namespace Pellagon {
namespace {

constexpr int StartAge = 18;
constexpr int AdEnergy = 160;
constexpr float LowEnergyShare = 0.2f;
constexpr float LowStatusShare = 0.6f;
constexpr int StartStatus = 80;
constexpr int StartFans = 100;
constexpr std::int64_t StartMoney = 8000;
constexpr std::int64_t FirstRoleDiamonds = 200;
constexpr int InjuryCoolDownDays = 200;
constexpr int RandomEventCoolDownDays = 45;
constexpr int SeasonStartMonth = 3;

std::mutex stepsMutex;
std::shared_ptr<RoleSteps> substituteSteps;

constexpr LoadedRole Loaded{"RoleManager"};

// The text of a fixed message; a missing row is an error naming the table and the id.
std::string MainText(ConfMainTextMsgEnum id) {
    auto row = ConfigManger::Instance().GetConfMainTextMsgById(id);
    if (!row)
        throw std::runtime_error(
            fmt::format(CareerTexts::ConfigRowMissing, ConfTableName<ConfMainTextMsg>(), EnumValue(id)));
    return row->Text();
}

// 1 March of the current UTC year.
Date SeasonStartOfThisYear() {
    std::chrono::year_month_day utc{std::chrono::floor<std::chrono::days>(Platform::Clock::UtcNow())};
    return Date(static_cast<int>(utc.year()), SeasonStartMonth, 1);
}

// Runs a rewarded-video grant now, or holds it at the closed gate of a running round until the
// hand-off; a grant asked for again while it waits is made once.
void AtRoundGate(const void* key, std::function<void()> grant) { RoundGate::RunOrHoldOnce(key, std::move(grant)); }

}  // namespace

void GameLogic::RoleManager::UseSteps(std::shared_ptr<RoleSteps> steps) {
    std::lock_guard lock(stepsMutex);
    substituteSteps = std::move(steps);
}

// Hands out a shared pointer by value, so a caller's steps stay alive for as long as it holds
// them, even if UseSteps swaps the pointer meanwhile.
std::shared_ptr<RoleSteps> GameLogic::RoleManager::Steps() {
    std::lock_guard lock(stepsMutex);
    return substituteSteps ? substituteSteps : RoleSteps::Game();
}

void GameLogic::RoleManager::LoginRole(int roleId) {
    if (!Data::DataManager::Instance().LoadRoleData(roleId)) {
        std::string file = Data::SaveFiles::Career(roleId) + std::string(StateTexts::FileExtension);
        BaseDebug::LogError(fmt::format(CareerTexts::LogRoleUnreadable, roleId, file));
        CareerPorts::Screens.Get()->ShowTip(i18nManager::Instance().i18n(CareerTexts::RoleUnreadableTipKey));
        return;
    }
    GameLogic::GameManager::Instance().UpdateLastPlayId(roleId);
}

void GameLogic::RoleManager::DeleteRole(int roleId) {
    if (!Data::DataManager::Instance().DeleteRoleData(roleId))
        return;
    GameLogic::GameManager::Instance().DeletePlayId(roleId);
    ActionManager::Role::AfterDeleteRecord.Raise();
}

void GameLogic::RoleManager::AddGameDay(int days) {
    Data::RoleData& role = Loaded.Role("AddGameDay");
    Data::RoleMiniData& summary = Loaded.Summary("AddGameDay");
    role.UpdateToday(days);
    // The age is worked out afresh from the birth date and the moved calendar rather than counted
    // up, so a jump of several days across a birthday needs no extra handling.
    summary.SetAge(Data::RoleMiniDataExtensions::AgeOn(role.birthDate, role.today));
    // The round plays on to its last day after the birthday: one message when the role retires.
    if (summary.age > ConfigManger::Instance().GetMaxAge() && !summary.isRetire) {
        summary.SetIsRetire(true);
        Steps()->CreateRetireMessage();
    }
}

void GameLogic::RoleManager::WeeklyRefresh() {
    Data::RoleData& role = Loaded.Role("WeeklyRefresh");
    const auto& contract = role.CurrentContract;
    if (!contract || contract->State != Data::ContractState::RUNNING) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogSalaryWithoutContract, role.RoleId));
        return;
    }
    // The text is fetched before the money is paid, so a missing row throws with nothing added. A
    // missing club row is milder: it is logged, the salary is still paid and the message carries
    // an empty club name.
    std::string format = MainText(ConfMainTextMsgEnum::PAY_SALARY);
    std::string clubName;
    if (auto club = ConfigManger::Instance().GetConfTeamByID(contract->ClubId))
        clubName = club->ShortName;
    else
        BaseDebug::LogError(fmt::format(CareerTexts::LogSalaryClubMissing, contract->ClubId, role.RoleId));
    GameLogic::ItemMgr().AddResource(ConfResourceEnum::MONEY, contract->weeklySalary, ItemChangeReason::WeeklySalary,
                                     false);
    Steps()->CreateTextMessage(Utility::SafeFormat(format, clubName, contract->weeklySalary));
}

void GameLogic::RoleManager::DailyRefresh() {
    Data::RoleData& role = Loaded.Role("DailyRefresh");
    Data::RoleMiniData& summary = Loaded.Summary("DailyRefresh");
    std::shared_ptr<RoleSteps> steps = Steps();

    // An end date equal to today already counts as healed, and an injured role without an end date
    // stays injured here. Open injury messages are handled first and the flag is cleared after
    // them.
    if (summary.Injured && summary.InjuringEndTime && *summary.InjuringEndTime <= role.today) {
        for (const auto& message : steps->GetInjuredMsgs())
            message->MsgState = MessageState::Handled;
        summary.SetInjuryedRecover();
    }

    // With a full energy of 200, 39 gives a share of 0.195 and asks for a message, while 40 gives
    // 0.2 and does not. From 40 to 199 nothing is touched, so this method leaves an open message
    // alone until the energy is full.
    float energyShare = static_cast<float>(role.energy) / LoadedRole::MaxEnergy;
    if (energyShare < LowEnergyShare) {
        if (!steps->ExistMsgType(ConfMainMsgTypeEnum::MSG_ENERGY))
            steps->CreateEnergyMessage(role.energy, MessageState::WaitingProcess);
    } else if (energyShare >= 1.0f) {
        steps->AutoCompleteMsgType(ConfMainMsgTypeEnum::MSG_ENERGY);
    }

    // The check for an open message keeps a role whose status stays low from getting a new one
    // every day.
    if (static_cast<float>(role.status) / LoadedRole::MaxStatus < LowStatusShare && !steps->ExistMsgType(ConfMainMsgTypeEnum::MSG_STATUS))
        steps->CreateStatusMessage(RoleStatus::BAD);

    if (summary.duty != EnumValue(PlayerDuty::PITCHER) || role.Fatigue <= 0)
        return;
    // The recovery grows with the square root of the stamina level: level 75 gives sqrt(0.25) *
    // 1.2 = 0.6 points a day and level 300 gives 1.2. The divisor is negative because the change
    // has to lower the fatigue. Without a stamina ability the fatigue stays.
    if (auto stamina = GameLogic::AbilityMgr().GetAbility(EnumValue(ConfAbilityEnum::STA)))
        Loaded.ChangeFatigue(std::sqrt(static_cast<float>(stamina->Level) / 300.0f) * 120.0f / -100.0f, "DailyRefresh");
}

// Checks the club before anything is changed, then lets BuildRole work on live data and puts the
// earlier state back if it throws. The exception is passed on after the clean-up, so a caller gets
// either a finished role's id or the original error.
int GameLogic::RoleManager::CreateRole(std::string name, int startRoleId, Sim::Position pos, ConfCountryEnum country,
                                       ConfTeamEnum clubId, PlayerDuty duty) {
    if (!ConfigManger::Instance().GetConfTeamByID(clubId))
        throw std::invalid_argument(fmt::format(CareerTexts::CreateRoleClubMissing, EnumValue(clubId)));
    Data::DataManager& data = Data::DataManager::Instance();
    Pellagon::GameData& account = Loaded.Account("CreateRole");
    const Pellagon::GameData accountBefore = account;
    auto keptRole = data.RoleData;
    auto keptSummary = data.RoleMiniData;
    int roleId = GameLogic::GameMgr().GenerateId();
    try {
        return BuildRole(roleId, name, startRoleId, pos, country, clubId, duty);
    } catch (const std::exception& error) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogCreateRoleFailed, roleId, error.what()));
        // A changed role count shows that the new id had already joined the account; the restored
        // account is then marked so that the next save holds it without the id. The comparison has
        // to come before the account is put back, or both counts would be equal.
        bool accountSaved = account.GetRoleCount() != accountBefore.GetRoleCount();
        // The half-built role is deleted first and the earlier pointers are put back after it, so
        // the role the player had before ends up loaded whatever the deletion does to them.
        data.DeleteRoleData(roleId);
        data.RoleData = std::move(keptRole);
        data.RoleMiniData = std::move(keptSummary);
        account = accountBefore;
        if (accountSaved)
            Data::GameDataExtensions::MarkDirty(account);
        throw;
    }
}

// The steps in the order the new role needs them; the starting grants come last before the id
// joins the account, so that a step failing on a missing row reports no diamonds to the event log.
int GameLogic::RoleManager::BuildRole(int roleId, const std::string& name, int startRoleId, Sim::Position pos,
                                      ConfCountryEnum country, ConfTeamEnum clubId, PlayerDuty duty) {
    auto role = std::make_shared<Data::RoleData>();
    auto summary = std::make_shared<Data::RoleMiniData>();
    summary->SetRoleId(roleId);
    summary->SetStartRoleId(startRoleId);
    summary->SetName(name);
    summary->SetPosition(EnumValue(pos));
    summary->SetDuty(EnumValue(duty));
    summary->SetCountry(country);
    summary->AddFans(StartFans);
    summary->SetCreateTime(TimeUtils::GetNowUtcMilliseconds());
    summary->SetAge(StartAge);
    summary->SetMatchId(ConfMatchEnum::CLB);
    summary->SetLeagueLevel(ConfMatchEnum::CLB);
    // From here on the new role is the loaded one, which the Loaded calls further down depend on:
    // they take no role argument and work on whatever is loaded.
    Data::DataManager::Instance().AddRoleData(summary, role);

    role->SetRoleId(roleId);
    Date start = SeasonStartOfThisYear();
    summary->SetClubId(EnumValue(clubId), start);
    // In January and February the first of March is still ahead, so the calendar starts on last
    // year's. Birth date, today and both cool-downs use the moved date. Today being equal to the
    // birth date is also how the round manager recognises the first round.
    if (start.ToDateTime() > Platform::Clock::UtcNow())
        start = start.AddYears(-1);
    Pellagon::GameData& account = Loaded.Account("CreateRole");
    role->SetBirthDate(start);
    role->SetToday(start);
    role->SetInjureCd(start.AddDays(InjuryCoolDownDays));
    role->SetRandomEventCd(start.AddDays(RandomEventCoolDownDays));
    role->SetRetireCount(account.rebirthCount);
    Loaded.SetEnergy(LoadedRole::MaxEnergy, "CreateRole");
    Loaded.SetStatus(StartStatus, "CreateRole");
    role->EnterClub(EnumValue(clubId));
    role->EnterLeagueYear(ConfMatchEnum::CLB, start.Year());

    GameLogic::AbilityMgr().InitData(role->retireCount, duty);
    GameLogic::EquipMgr().InitData(duty);
    auto contract = GameLogic::ContractMgr().CreateFirstContract(start);
    if (!contract)
        throw std::logic_error(fmt::format(CareerTexts::CreateRoleNoContract, roleId));
    role->SetNewContractData(contract);
    std::shared_ptr<RoleSteps> steps = Steps();
    // The training record is made for the club in the summary, so the club id has to be set before
    // this call.
    role->InitTrainData(steps->InitATrainData(duty));
    std::string welcome = MainText(ConfMainTextMsgEnum::WELCOME_TO_CLUB);
    boost::algorithm::replace_all(welcome, CareerTexts::WelcomeClubToken,
                                  ConfigManger::Instance().GetConfTeamByCode(clubId)->ShortName);
    steps->CreateTextMessage(welcome);

    IItemManager& items = GameLogic::ItemMgr();
    items.AddResource(ConfResourceEnum::MONEY, StartMoney, ItemChangeReason::CreateRole, false);
    // The count is read before AddPlayerId adds this role, so 0 means the account's first role and
    // earns the 200 diamonds. Swapping the two steps would leave the grant out.
    if (account.GetRoleCount() == 0)
        items.AddResource(ConfResourceEnum::DIAMOND, FirstRoleDiamonds, ItemChangeReason::CreateRole, false);
    GameLogic::GameMgr().AddPlayerId(roleId);
    FastLink::MarkAllDirty();
    return roleId;
}

void GameLogic::RoleManager::SetBatterPosition(Sim::Position pos) {
    Data::RoleMiniData& summary = Loaded.Summary("SetBatterPosition");
    if (summary.duty != EnumValue(PlayerDuty::BATTER))
        throw std::logic_error(fmt::format(CareerTexts::SetBatterPositionNotBatter, summary.duty));
    summary.SetPosition(EnumValue(pos));
    Data::RoleMiniDataExtensions::MarkDirty(summary);
}

int GameLogic::RoleManager::AssignExp(int abilityId) {
    Data::DataManager& data = Data::DataManager::Instance();
    int times = data.ExpAddTimes;
    if (times <= 0)
        return 0;
    Data::RoleData& role = Loaded.Role("AssignExp");
    // Splits the pool over the times left, and the rounding remainder ends up in the last share:
    // 100 points over 3 times give 33, then 67 / 2 = 33, then 34. The early return above also
    // keeps the divisor from being zero.
    int share = role.FreeExp / times;
    role.FreeExp -= share;
    data.ConsumeExpAddTime();
    UserAbility ability;
    return GameLogic::AbilityMgr().AddAbilityExp(abilityId, share, ability);
}

bool GameLogic::RoleManager::HasExpAssignTimes() { return Data::DataManager::Instance().ExpAddTimes > 0; }

// Gives up the remaining times but does not touch FreeExp, so unspent points stay in the pool.
void GameLogic::RoleManager::ForgoExpAssignTimes() {
    Data::DataManager& data = Data::DataManager::Instance();
    while (data.ExpAddTimes > 0)
        data.ConsumeExpAddTime();
}

int GameLogic::RoleManager::GetFreeExp() { return Loaded.Role("GetFreeExp").FreeExp; }

int GameLogic::RoleManager::GetEnergy() { return Loaded.Role("GetEnergy").energy; }

void GameLogic::RoleManager::RecoverFullEnergy() {
    Data::RoleData& role = Loaded.Role("RecoverFullEnergy");
    if (role.energy >= LoadedRole::MaxEnergy)
        return;
    Loaded.SetEnergy(LoadedRole::MaxEnergy, "RecoverFullEnergy");
    Data::RoleDataExtensions::MarkDirty(role);
}

void GameLogic::RoleManager::AdRecoverEnergy() {
    // Only the address of this static matters: it is unique to the method and stays the same
    // between calls, so the gate can tell a repeated request for this grant from the other
    // recoveries.
    static const char key = 0;
    AtRoundGate(&key, [] {
        Data::RoleData& role = Loaded.Role("AdRecoverEnergy");
        // The grant lifts energy to at least 160 and never lowers it: 150 becomes 160, 170 stays.
        // The test sits inside the callback because a round may change the energy while the grant
        // waits.
        if (role.energy >= AdEnergy)
            return;
        Loaded.SetEnergy(AdEnergy, "AdRecoverEnergy");
        Data::RoleDataExtensions::MarkDirty(role);
    });
}

void GameLogic::RoleManager::AdRecoverInjury() {
    static const char key = 0;
    AtRoundGate(&key, [] {
        Data::RoleMiniData& summary = Loaded.Summary("AdRecoverInjury");
        if (!summary.Injured)
            return;
        summary.SetInjuryedRecover();
        Data::RoleMiniDataExtensions::MarkDirty(summary);
    });
}

void GameLogic::RoleManager::AdRecoverStatus() {
    static const char key = 0;
    AtRoundGate(&key, [] {
        Data::RoleData& role = Loaded.Role("AdRecoverStatus");
        int normal = GameUtil::Status2Value(RoleStatus::NORMAL);
        // A status at or above normal is kept, since setting it to normal could only take points
        // away.
        if (role.status >= normal)
            return;
        Loaded.SetStatus(normal, "AdRecoverStatus");
        Data::RoleDataExtensions::MarkDirty(role);
    });
}

void GameLogic::RoleManager::AdRecoverFatigue() {
    static const char key = 0;
    AtRoundGate(&key, [] {
        Data::RoleData& role = Loaded.Role("AdRecoverFatigue");
        if (role.Fatigue <= 0)
            return;
        Loaded.SetFatigue(LoadedRole::MinFatigue, "AdRecoverFatigue");
        Data::RoleDataExtensions::MarkDirty(role);
    });
}

void GameLogic::RoleManager::ModifyStatusValue(int addOn) {
    // Checks for a loaded role itself and returns quietly, unlike the methods that go straight to
    // Loaded.Role.
    if (addOn == 0 || !LoadedRole::IsLoaded())
        return;
    Loaded.ChangeStatus(addOn, "ModifyStatusValue");
}

void GameLogic::RoleManager::RecoverStatus(RoleStatus toStatus) {
    int value = GameUtil::Status2Value(toStatus);
    Data::RoleData& role = Loaded.Role("RecoverStatus");
    if (role.status < value)
        Loaded.SetStatus(value, "RecoverStatus");
}

void GameLogic::RoleManager::AddSingleMvp() {
    Data::RoleData& role = Loaded.Role("AddSingleMvp");
    role.AddSingleMvp(role.today.Year());
    Data::RoleDataExtensions::MarkDirty(role);
}

void GameLogic::RoleManager::TryDoPotentialData() {
    Data::RoleData& role = Loaded.Role("TryDoPotentialData");
    // An offer needs both a club and a league; with one missing nothing happens. The round manager
    // calls this at the start of a round, before it counts the round's days.
    if (role.potentialClub == ConfTeamEnum::NONE || role.potentialLeague == ConfMatchEnum{})
        return;
    Steps()->PromoteToNextLeague(role.potentialLeague, role.potentialClub);
}

void GameLogic::RoleManager::UpdateEnergy(int addVal) {
    Loaded.ChangeEnergy(addVal, "UpdateEnergy");
    Data::RoleData& role = Loaded.Role("UpdateEnergy");
    Data::RoleDataExtensions::MarkDirty(role);
}

}  // namespace Pellagon
