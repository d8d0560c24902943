/*
 * Forwards each step of a round to the manager that carries it out, through one stateless object
 * shared by all callers of Game.
 */
#include "career/RoundSteps.h"

#include "career/TrainManager.h"
#include "career/events/EventFactory.h"
#include "career/MessageManager.h"
#include "competitions/BattleManager.h"

namespace Pellagon {
namespace {

class GameRoundSteps : public RoundSteps {
public:
    void ClearTodayBattleData() override { Battle::BattleManager::Instance().ClearTodayBattleData(false); }
    void CheckTodayBattle() override { Battle::BattleManager::Instance().CheckTodayBattle(); }
    void TrigEvent(const ConfRow<ConfEvent>& event) override { GameLogic::EventFactory::TrigEvent(event); }
    void RemoveExpiredMessages() override { MessageManager::Instance().RemoveExpiredMessages(); }
    void CheckUserChoose() override { MessageManager::Instance().CheckUserChoose(); }
    void CheckTrain(const Date& today, int days) override {
        GameLogic::TrainManager::Instance().CheckTrain(today, days);
    }
};

}  // namespace

std::shared_ptr<RoundSteps> RoundSteps::Game() {
    // Made on the first call and kept by the static pointer, so a caller dropping its copy does
    // not destroy it; the language makes this first initialisation thread-safe.
    static auto steps = std::make_shared<GameRoundSteps>();
    return steps;
}

}  // namespace Pellagon
