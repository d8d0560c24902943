#include "career/GameManager.h"

#include "career/CareerPorts.h"
#include "career/CareerTexts.h"
#include "foundation/config/CellText.h"
#include "foundation/startup/PlayerPrefsIds.h"
#include "platform/Settings.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <fmt/format.h>

#include <stdexcept>

namespace Pellagon {
namespace {

[[noreturn]] void NotBuilt(std::string_view operation) {
    throw std::logic_error(fmt::format(CareerTexts::OperationNotBuilt, "GameManager", operation));
}

}  // namespace

std::string GameLogic::GameManager::GetUuid() {
    std::string id;
    {
        std::lock_guard lock(mutex_);
        if (!uuid_.empty())
            return uuid_;
        std::string saved = Platform::Settings::GetString(PlayerPrefsIds::UserId);
        if (!CellText::TrimSpace(saved).empty()) {
            uuid_ = std::move(saved);
            return uuid_;
        }
        uuid_ = boost::uuids::to_string(boost::uuids::random_generator()());
        Platform::Settings::SetString(PlayerPrefsIds::UserId, uuid_);
        Platform::Settings::Save();
        id = uuid_;
    }
    // Outside the lock: the event log may well ask for the id again.
    CareerPorts::EventLog.Get()->LogReg();
    return id;
}

void GameLogic::GameManager::UnlockByVideo() { NotBuilt("UnlockByVideo"); }
int GameLogic::GameManager::GenerateId() { NotBuilt("GenerateId"); }
void GameLogic::GameManager::AddPlayerId(int) { NotBuilt("AddPlayerId"); }
std::shared_ptr<Data::TeamWinData> GameLogic::GameManager::FindTeamWinData(ConfMatchEnum, int, int) {
    NotBuilt("FindTeamWinData");
}
float GameLogic::GameManager::GetTeamGB(ConfMatchEnum, int, int) { NotBuilt("GetTeamGB"); }
void GameLogic::GameManager::UpdateTeamWinDataByYear(ConfMatchEnum, int, ConfTeamEnum, bool) {
    NotBuilt("UpdateTeamWinDataByYear");
}
bool GameLogic::GameManager::HasOpenedReviewRate() { NotBuilt("HasOpenedReviewRate"); }
void GameLogic::GameManager::SaveOpenedReviewRate(int) { NotBuilt("SaveOpenedReviewRate"); }

}  // namespace Pellagon
