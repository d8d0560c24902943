#include "career/GameManager.h"

#include "career/CareerPorts.h"
#include "foundation/config/CellText.h"
#include "foundation/startup/PlayerPrefsIds.h"
#include "platform/Settings.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace Pellagon {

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

}  // namespace Pellagon
