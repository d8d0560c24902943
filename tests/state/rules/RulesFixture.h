/*
 * Supplies config rows and a logged-in role for the rules tests. The fixture and the data manager
 * share the role and its summary through shared pointers, so a test changes what the rules see
 * simply by writing to summary_ or role_. Derived fixtures must call this SetUp first, then add
 * their own config rows.
 */
#pragma once

#include <memory>
#include <vector>

#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfTeam.h"
#include "state/StateTestSupport.h"

namespace Pellagon::Testing {

// The league defaults to MiPB although the fixture's role plays in MPB, so top-league clubs have
// to name theirs.
inline ConfTeam Club(ConfTeamEnum id, int division, float prestige = 1, ConfMatchEnum match = ConfMatchEnum::MiPB) {
    ConfTeam row;
    row.Id = EnumValue(id);
    row.Code = EnumToString(id);
    row.Division = division;
    row.MatchId = EnumValue(match);
    row.PrestigeRatio = prestige;
    return row;
}

inline ConfDivision Division(int id, ConfMatchEnum match) {
    ConfDivision row;
    row.Id = id;
    row.MatchId = EnumValue(match);
    return row;
}

// A logged-in role of the given league and club, today 1 June 2030, on a running contract with
// its club (a saved career past its first day needs one to load again), with fake career managers.
class RoleRulesTest : public SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        summary_->clubId = EnumValue(ConfTeamEnum::NYY);
        summary_->leagueLevel = ConfMatchEnum::MPB;
        summary_->roleId = 7;
        Manager().AddRoleData(summary_, role_);
        Manager().GameData = std::make_shared<GameData>();
        role_->RoleId = 7;
        role_->today = Date(2030, 6, 1);
        role_->CurrentContract = std::make_shared<Data::ContractData>();
        role_->CurrentContract->NewContract(1, EnumValue(ConfTeamEnum::NYY), Data::ContractTypeEnum::FirstContract,
                                            Data::ContractState::RUNNING, Date(2030, 3, 1), 365, {}, 1200, 0);
    }
    void TearDown() override {
        // Config rows are global, and without this the next test would still find them.
        ConfigManger::Destroy();
        SaveFolderTest::TearDown();
    }

    std::shared_ptr<Data::RoleMiniData> summary_ = std::make_shared<Data::RoleMiniData>();
    std::shared_ptr<Data::RoleData> role_ = std::make_shared<Data::RoleData>();
    // As members, the fakes fill their ports before SetUp runs and stay until after TearDown.
    ScopedFill<FakeAbilityManager> abilities_{StatePorts::AbilityMgr};
    ScopedFill<FakeEquipManager> equipment_{StatePorts::EquipMgr};
    ScopedFill<FakeAchvManager> achievements_{StatePorts::AchvMgr};
};

}  // namespace Pellagon::Testing
