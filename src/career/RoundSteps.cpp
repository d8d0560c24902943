#include "career/RoundSteps.h"

#include <fmt/format.h>

#include <stdexcept>

#include "career/CareerTexts.h"
#include "career/TrainManager.h"
#include "career/MessageManager.h"
#include "competitions/BattleManager.h"

namespace Pellagon {
namespace {

[[noreturn]] void NotBuilt(std::string_view step) {
    throw std::logic_error(fmt::format(CareerTexts::RoundStepNotBuilt, step));
}

// The timeline events arrive with their own manager; it replaces its line here.
class GameRoundSteps : public RoundSteps {
public:
    void ClearTodayBattleData() override { Battle::BattleManager::Instance().ClearTodayBattleData(false); }
    void CheckTodayBattle() override { Battle::BattleManager::Instance().CheckTodayBattle(); }
    void TrigEvent(const ConfRow<ConfEvent>&) override { NotBuilt("EventFactory::TrigEvent"); }
    void RemoveExpiredMessages() override { MessageManager::Instance().RemoveExpiredMessages(); }
    void CheckUserChoose() override { MessageManager::Instance().CheckUserChoose(); }
    void CheckTrain(const Date& today, int days) override {
        GameLogic::TrainManager::Instance().CheckTrain(today, days);
    }
};

}  // namespace

std::shared_ptr<RoundSteps> RoundSteps::Game() {
    static auto steps = std::make_shared<GameRoundSteps>();
    return steps;
}

}  // namespace Pellagon
