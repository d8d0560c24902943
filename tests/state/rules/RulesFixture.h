#pragma once

#include <memory>
#include <vector>

#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfTeam.h"
#include "state/StateTestSupport.h"
#include "state/rules/RuleServices.h"

namespace Pellagon::Testing {

class FakeAbilityManager : public IAbilityManager {
public:
    int avgLevel = 0;
    int GetAvgLevel() override { return avgLevel; }
};

class FakeEquipManager : public IEquipManager {
public:
    int addon = 0;
    int GetAllEquipAbilityAddon() override { return addon; }
};

class FakeAchvManager : public IAchvManager {
public:
    struct Call {
        int trigger, delta;
        bool saveMax;
    };
    std::vector<Call> calls;
    void UpdateProgress(int trigger, int delta, bool saveMax) override { calls.push_back({trigger, delta, saveMax}); }
};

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

// A logged-in role of the given league and club, today 1 June 2030, with fake career managers.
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
        RuleServices::SetAbilityMgr(abilities_);
        RuleServices::SetEquipMgr(equipment_);
        RuleServices::SetAchvMgr(achievements_);
    }
    void TearDown() override {
        ConfigManger::Destroy();
        SaveFolderTest::TearDown();
    }

    std::shared_ptr<Data::RoleMiniData> summary_ = std::make_shared<Data::RoleMiniData>();
    std::shared_ptr<Data::RoleData> role_ = std::make_shared<Data::RoleData>();
    std::shared_ptr<FakeAbilityManager> abilities_ = std::make_shared<FakeAbilityManager>();
    std::shared_ptr<FakeEquipManager> equipment_ = std::make_shared<FakeEquipManager>();
    std::shared_ptr<FakeAchvManager> achievements_ = std::make_shared<FakeAchvManager>();
};

}  // namespace Pellagon::Testing
