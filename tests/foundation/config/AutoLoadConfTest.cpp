// The start-up load: every table registered, one per frame, in the fixed order.
#include "foundation/config/AutoLoadConf.h"
#include "foundation/config/ConfigFixtures.h"
#include "foundation/config/ConfigLogCapture.h"
#include "foundation/config/records/ConfClubTarget.h"
#include "foundation/config/records/ConfCountry.h"
#include "platform/Engine.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Pellagon {
namespace {

const std::vector<std::string> kLoadOrder = {
    "ConfCountry", "ConfPrestige", "ConfAge", "ConfHexagon", "ConfPosition", "ConfRoles", "ConfRoleStat",
    "ConfBaseProp", "ConfName", "ConfAwardNpc", "ConfHofNpc", "ConfAchv", "ConfAchvPointReward",
    "ConfAchvGroup", "ConfAchvTrigger", "ConfHonor", "ConfDraftNpc", "Conf7Days", "ConfExchange",
    "ConfMiscReward", "ConfWBCCountry", "ConfClubPlayerBonus", "ConfSkillTrain", "ConfPersonalTrian",
    "ConfBattleWLFactor", "ConfMyAbility", "ConfPlayer", "ConfMainTextMsg", "ConfMainMsg", "ConfMainMsgType",
    "ConfShop", "ConfShopBox", "ConfBoxReward", "ConfShopDaily", "ConfPlayStep", "ConfAbility",
    "ConfAbilityLevel", "ConfMPBGroup", "ConfCountryTeam2Country", "ConfTeam", "ConfMiPB2MPB", "ConfTeamTier",
    "ConfTeamCoach", "ConfTimeline", "ConfEventType", "ConfEvent", "ConfRandomEvent", "ConfRandomEventChoose",
    "ConfDivision", "ConfMatchCD", "ConfMatch", "ConfMatchType", "ConfSchedule", "ConfScheduleStage",
    "ConfPersonalGoal", "ConfPersonalGoalType", "ConfContract", "ConfPitchBall", "ConfPitchBallLevel",
    "ConfBatBall", "ConfArmor", "ConfArmorAbility", "ConfArmorLevel", "ConfArmorEffect", "ConfResource",
    "ConfResType", "ConfGoods", "ConfClubTarget"};

std::vector<std::string> RegisteredPaths() {
    std::vector<std::string> paths;
    for (const auto& [type, table] : ConfigManger::Instance().Tables())
        paths.push_back(table->TableNameOrPath());
    return paths;
}

std::vector<std::string> ExpectedPaths(std::size_t count) {
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < count; ++i)
        paths.push_back("config/" + kLoadOrder[i]);
    return paths;
}

TEST(AutoLoadConfTest, RegistersEveryTableInOrderOnePerFrame) {
    ASSERT_EQ(kLoadOrder.size(), 68u);
    Testing::TempDir emptyResources;  // every table is missing: registered empty
    Testing::ConfigResources resources(emptyResources.Path());
    Testing::ConfigLogCapture log;
    Platform::Engine engine;
    AutoLoadConf& loader = engine.ActiveScene().CreateObject("loader").AddComponent<AutoLoadConf>();

    loader.StartRoutine(loader.LoadConf());
    EXPECT_EQ(RegisteredPaths(), ExpectedPaths(1));
    for (std::size_t frame = 2; frame <= kLoadOrder.size(); ++frame) {
        engine.Frame();
        ASSERT_EQ(RegisteredPaths(), ExpectedPaths(frame)) << "frame " << frame;
    }
    EXPECT_EQ(engine.Routines().Count(), 1u);  // the last table's frame of waiting
    engine.Frame();
    EXPECT_EQ(engine.Routines().Count(), 0u);

    ConfigManger& manager = ConfigManger::Instance();
    ASSERT_NE(manager.GetTable<ConfCountry>(), nullptr);
    EXPECT_TRUE(manager.GetTable<ConfCountry>()->GetList().empty());
    ASSERT_NE(manager.GetTable<ConfClubTarget>(), nullptr);
    EXPECT_EQ(log.Count("error: ", {"cannot be loaded"}), 68u);
}

}  // namespace
}  // namespace Pellagon
