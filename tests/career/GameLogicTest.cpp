/*
 * Checks which manager object GameLogic's accessors hand out, mostly by comparing addresses: after
 * one manager is destroyed, while a double stands in, and after all managers are cleared. Managers
 * are made on first read and then shared, so identity is what tells a kept one from a renewed one.
 */
#include <gtest/gtest.h>

#include "career/AllStarManager.h"
#include "career/GameLogic.h"
#include "career/RoleManager.h"
#include "career/RoundManager.h"
#include "competitions/BattleManager.h"
#include "fakes/ManagerFakes.h"

namespace Pellagon {
namespace {

TEST(GameLogicTest, AfterDestroyInstanceTheNextReadMakesAFreshManager) {
    IRoundManager& first = GameLogic::RoundMgr();
    first.ResetNextResult();
    EXPECT_EQ(&GameLogic::RoundMgr(), &first);
    first.DestroyInstance();
    // The old reference is used for its address only; calling through it after DestroyInstance
    // would be invalid.
    EXPECT_NE(&GameLogic::RoundMgr(), &first);
    EXPECT_EQ(GameLogic::RoundMgr().NextResult(), GameState::None);
}

TEST(GameLogicTest, ADoubleStandsInForAManagerUntilItIsTakenAway) {
    auto roles = std::make_shared<Testing::FakeRoleManager>();
    GameLogic::Substitute<IRoleManager>(roles);
    EXPECT_EQ(&GameLogic::RoleMgr(), roles.get());
    GameLogic::Substitute<IRoleManager>(nullptr);
    // With a null substitute the accessor falls back to the real singleton, and not to an empty
    // slot.
    EXPECT_EQ(&GameLogic::RoleMgr(), &GameLogic::RoleManager::Instance());
}

TEST(GameLogicTest, ClearingAllManagersRenewsTheRoundItemsAbilitiesAchievementsClubsEquipmentContractsTrainingAndMatchDayButKeepsTheAccountRoleHonourAndGuideManagers) {
    // Reading each accessor first makes the manager exist before the clearing, so there is an old
    // address to compare with.
    IContractManager* contracts = &GameLogic::ContractMgr();
    ITrainManager* training = &GameLogic::TrainMgr();
    IHonorManager* honours = &GameLogic::HonorMgr();
    IAbilityManager* abilities = &GameLogic::AbilityMgr();
    IAchvManager* achievements = &GameLogic::AchvMgr();
    IClubManager* clubs = &GameLogic::ClubMgr();
    IEquipManager* equipment = &GameLogic::EquipMgr();
    IRoundManager* round = &GameLogic::RoundMgr();
    IItemManager* items = &GameLogic::ItemMgr();
    Battle::BattleManager* matchDay = &Battle::BattleManager::Instance();
    AllStarManager* allStar = &AllStarManager::Instance();
    IGameManager* account = &GameLogic::GameMgr();
    IRoleManager* roles = &GameLogic::RoleMgr();
    IGuideManager* guide = &GameLogic::GuideMgr();
    GameLogic::ClearAllManager();
    EXPECT_NE(&GameLogic::RoundMgr(), round);
    EXPECT_NE(&GameLogic::ItemMgr(), items);
    EXPECT_NE(&GameLogic::AbilityMgr(), abilities);
    EXPECT_NE(&GameLogic::AchvMgr(), achievements);
    EXPECT_NE(&GameLogic::ClubMgr(), clubs);
    EXPECT_NE(&GameLogic::EquipMgr(), equipment);
    EXPECT_NE(&GameLogic::ContractMgr(), contracts);
    EXPECT_NE(&GameLogic::TrainMgr(), training);
    EXPECT_NE(&Battle::BattleManager::Instance(), matchDay);
    EXPECT_NE(&AllStarManager::Instance(), allStar);
    // These four must survive, since code holding a reference to the account, role, honour or
    // guide manager may go on using it after a clear.
    EXPECT_EQ(&GameLogic::GameMgr(), account);
    EXPECT_EQ(&GameLogic::RoleMgr(), roles);
    EXPECT_EQ(&GameLogic::HonorMgr(), honours);
    EXPECT_EQ(&GameLogic::GuideMgr(), guide);
}

}  // namespace
}  // namespace Pellagon
