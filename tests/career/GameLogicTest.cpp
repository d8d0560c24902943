#include <gtest/gtest.h>

#include <stdexcept>

#include "career/GameLogic.h"
#include "competitions/BattleManager.h"
#include "fakes/ManagerFakes.h"

namespace Pellagon {
namespace {

TEST(GameLogicTest, AManagerNotBuiltYetIsALogicErrorNamingIt) {
    try {
        GameLogic::TrainMgr();
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("TrainMgr"), std::string::npos) << error.what();
    }
}

TEST(GameLogicTest, ADoubleStandsInForAManagerUntilItIsTakenAway) {
    auto roles = std::make_shared<Testing::FakeRoleManager>();
    GameLogic::Substitute<IRoleManager>(roles);
    EXPECT_EQ(&GameLogic::RoleMgr(), roles.get());
    GameLogic::Substitute<IRoleManager>(nullptr);
    EXPECT_THROW(GameLogic::RoleMgr(), std::logic_error);
}

TEST(GameLogicTest, ClearingAllManagersRenewsTheMatchDayButKeepsTheAccountManager) {
    Battle::BattleManager* matchDay = &Battle::BattleManager::Instance();
    IGameManager* account = &GameLogic::GameMgr();
    GameLogic::ClearAllManager();
    EXPECT_NE(&Battle::BattleManager::Instance(), matchDay);
    EXPECT_EQ(&GameLogic::GameMgr(), account);
}

}  // namespace
}  // namespace Pellagon
