#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "career/CareerPorts.h"
#include "career/GameLogic.h"
#include "career/GameManager.h"
#include "career/ItemManager.h"
#include "career/RoleManager.h"
#include "career/RoleSteps.h"
#include "fakes/CareerFakes.h"
#include "fakes/ManagerFakes.h"
#include "foundation/config/DecodeUtil.h"
#include "foundation/config/records/ConfAge.h"
#include "foundation/config/records/ConfMainTextMsg.h"
#include "foundation/config/records/ConfTeam.h"
#include "platform/Clock.h"
#include "state/rules/RulesFixture.h"

namespace Pellagon::Testing {

// The role's messages, promotion and training record, recorded. A message of a kind counts as
// existing once made, as the inbox would keep it.
class ScriptedRoleSteps : public RoleSteps {
public:
    std::vector<std::string> messages;
    std::set<ConfMainMsgTypeEnum> existing;
    std::vector<ConfMainMsgTypeEnum> autoCompleted;
    std::vector<std::shared_ptr<MessageBase>> injured;
    std::vector<std::pair<ConfMatchEnum, ConfTeamEnum>> promotions;
    bool trainingFails = false;

    void CreateRetireMessage() override { Make(ConfMainMsgTypeEnum::MSG_RETIRE, "retire"); }
    void CreateTextMessage(const std::string& content) override {
        Make(ConfMainMsgTypeEnum::MSG_NORMAL_TEXT, "text " + content);
    }
    void CreateEnergyMessage(int energy, MessageState state) override {
        Make(ConfMainMsgTypeEnum::MSG_ENERGY, "energy " + std::to_string(energy) + " " + std::to_string(int(state)));
    }
    void CreateStatusMessage(RoleStatus status) override {
        Make(ConfMainMsgTypeEnum::MSG_STATUS, "status " + std::to_string(int(status)));
    }
    bool ExistMsgType(ConfMainMsgTypeEnum type) override { return existing.contains(type); }
    std::vector<std::shared_ptr<MessageBase>> GetInjuredMsgs() override { return injured; }
    void AutoCompleteMsgType(ConfMainMsgTypeEnum type) override { autoCompleted.push_back(type); }
    void PromoteToNextLeague(ConfMatchEnum league, ConfTeamEnum club) override { promotions.emplace_back(league, club); }
    Data::TrainData InitATrainData(PlayerDuty) override {
        if (trainingFails)
            throw std::runtime_error("ConfClubPlayerBonus has no row of duty 1");
        return {};
    }

private:
    void Make(ConfMainMsgTypeEnum type, std::string line) {
        existing.insert(type);
        messages.push_back(std::move(line));
    }
};

// Abilities of fixed levels; records the starting duty and the experience given.
class LevelledAbilities : public FakeAbilityManager {
public:
    std::map<int, int> levels;
    std::vector<int> experience;
    int initialised = 0;

    void InitData(int, PlayerDuty) override { ++initialised; }
    std::shared_ptr<UserAbility> GetAbility(int id) override {
        auto found = levels.find(id);
        if (found == levels.end())
            return nullptr;
        auto ability = std::make_shared<UserAbility>();
        ability->Level = found->second;
        return ability;
    }
    int AddAbilityExp(int, int exp, UserAbility&) override {
        experience.push_back(exp);
        return 0;
    }
};

// A first contract of 1200 a week at the starting club.
class FirstContracts : public FakeContractManager {
public:
    ContractPtr CreateFirstContract(Date date) override {
        auto contract = std::make_shared<Data::ContractData>();
        contract->ClubId = EnumValue(ConfTeamEnum::NYY);
        contract->weeklySalary = 1200;
        contract->State = Data::ContractState::RUNNING;
        contract->CreateDate = date;
        return contract;
    }
};

// A logged-in role (RoleRulesTest's) with the game's own role, item and account managers, doubles
// of the others, scripted role steps, a configuration of one club, the fixed texts and ages up to
// 40, and a fixed UTC clock on 1 June 2031. Its bodies live in CareerFixture.cpp, built into each test
// binary that uses it, so that the tests do not each compile the tables' loading.
class CareerTest : public RoleRulesTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh configuration: the club NYY ("New York"), the salary and welcome texts and the ages
    // 18 to 40.
    static void UseConfiguration(bool withClub = true, bool withTexts = true);
    // What a restart reads from the save folder.
    static Data::DataManager& ReloadedData();
    void ClearSaves() const { std::filesystem::remove_all(SaveDir()); }
    static void SetClock(int year, int month, int day, int hour = 0);
    static IRoleManager& Roles() { return GameLogic::RoleMgr(); }
    static IItemManager& Items() { return GameLogic::ItemMgr(); }
    static GameLogic::ItemManager& ItemsOwn() { return GameLogic::ItemManager::Instance(); }
    GameData& Account() const { return *Manager().GameData; }
    // The balance as the account stores it.
    void SetDiamonds(int n) const { Account().diamondEncode = DecodeUtilExtension::Encode(n); }
    bool Saved(const std::string& file) const { return std::filesystem::exists(SaveDir() / (file + ".dat")); }

    std::shared_ptr<ScriptedRoleSteps> steps_ = std::make_shared<ScriptedRoleSteps>();
    std::shared_ptr<LevelledAbilities> abilities_ = std::make_shared<LevelledAbilities>();
    std::shared_ptr<FakeAchvManager> achievements_ = std::make_shared<FakeAchvManager>();
    std::shared_ptr<FirstContracts> contracts_ = std::make_shared<FirstContracts>();
    ScopedFill<FakeEventLog> eventLog_{CareerPorts::EventLog};
    ScopedFill<FakeCareerScreens> screens_{CareerPorts::Screens};
    // Items ask the item manager what the role owns through the state's port.
    ScopedFill<GameLogic::ItemManager> ownCounts_{
        StatePorts::ItemMgr, std::shared_ptr<GameLogic::ItemManager>(&GameLogic::ItemManager::Instance(), [](auto*) {})};
};

}  // namespace Pellagon::Testing
