#pragma once

#include <memory>

#include "state/GameData.h"
#include "career/IAbilityManager.h"
#include "career/IAchvManager.h"
#include "career/IClubManager.h"
#include "career/IContractManager.h"
#include "career/IEquipManager.h"
#include "career/IGameManager.h"
#include "career/IGuideManager.h"
#include "career/IHonorManager.h"
#include "career/IItemManager.h"
#include "career/IMatchCdManager.h"
#include "career/IRoleManager.h"
#include "career/IRoundManager.h"
#include "career/ISeasonManager.h"
#include "career/ITrainManager.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"

namespace Pellagon {

// The facade through which screens, services and the career logic itself reach the game-logic
// managers, each behind its interface, and the loaded role's records. Each manager is a
// Singleton made on first use.
// Safe from the main thread and the round's worker thread.
class GameLogic {
public:
    class AbilityManager;
    class AchvManager;
    class ClubManager;
    class ContractManager;
    class EquipManager;
    class GameManager;
    class GuideManager;
    class HonorManager;
    class ItemManager;
    class MatchCdManager;
    class RoleManager;
    class RoundManager;
    class SeasonManager;
    class TrainManager;
    class EventFactory;
    class AllStarProcessor;
    class ClubTargetEndProcessor;
    class CoachEvalProcesssorProcessor;
    class DraftProcessor;
    class HOFProcessor;
    class HomeRunProcessor;
    class LeagueMVPProcessor;
    class LeagueStartProcessor;
    class MPBInviteProcessor;
    class NationalInviteProcessor;
    class NationalMatchStartProcessor;
    class No42DayProcessor;
    class OpeningDayProcessor;
    class PlayoffReadyProcessor;
    class RetireProcessor;
    class AllStarProperties;
    class HomeRunProperties;
    class No42DayProperties;

    static IAbilityManager& AbilityMgr();
    static IAchvManager& AchvMgr();
    static IClubManager& ClubMgr();
    static IContractManager& ContractMgr();
    static IEquipManager& EquipMgr();
    static IGameManager& GameMgr();
    static IGuideManager& GuideMgr();
    static IHonorManager& HonorMgr();
    static IItemManager& ItemMgr();
    static IMatchCdManager& MatchCdMgr();
    static IRoleManager& RoleMgr();
    static IRoundManager& RoundMgr();
    static ISeasonManager& SeasonMgr();
    static ITrainManager& TrainMgr();

    // The same as FastLink's.
    static std::shared_ptr<Pellagon::GameData> GameData();
    static std::shared_ptr<Data::RoleData> RoleData();
    static std::shared_ptr<Data::RoleMiniData> RoleMiniData();

    // Drops the managers a new career starts afresh with (ability, achievement, club, contract,
    // equipment, item, round and training, and the All-Star, award and match-day managers); the
    // role, season, honour, account, guide and cool-down managers live until exit.
    static void ClearAllManager();

    // Test seam: the manager of interface I answers with this double until it is replaced again;
    // nullptr gives the game's own back. A double stays alive until exit.
    template <class I>
    static void Substitute(std::shared_ptr<I> manager);
};

}  // namespace Pellagon
