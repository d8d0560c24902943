/*
 * Keeps the user id and the review counter in the platform settings, and reads and edits the
 * records of the loaded account. The id is cached under a lock after its first lookup, while the
 * account is fetched anew by each method that needs it. Changes to roles and win records go
 * through the account's own methods.
 */
#include "career/GameManager.h"

#include "career/CareerPorts.h"
#include "career/CareerTexts.h"
#include "foundation/config/CellText.h"
#include "foundation/startup/PlayerPrefsIds.h"
#include "platform/Settings.h"
#include "state/FastLink.h"
#include "state/LoadedRole.h"
#include "state/GameData.h"
#include "state/GameDataExtensions.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <fmt/format.h>

#include <stdexcept>

namespace Pellagon {
namespace {

constexpr LoadedRole Loaded{"GameManager"};

// The win history keeps the leagues only, never a national tournament.
bool IsLeague(ConfMatchEnum matchId) {
    return matchId == ConfMatchEnum::CLB || matchId == ConfMatchEnum::MiPB || matchId == ConfMatchEnum::MPB;
}

}  // namespace

// Tries the cached id, then the saved one, then makes a random UUID. Only a newly made id reaches
// LogReg; the other two return early.
std::string GameLogic::GameManager::GetUuid() {
    std::string id;
    {
        // Held from the lookup to the save, so two first callers at once can't make two different
        // ids.
        std::lock_guard lock(mutex_);
        if (!uuid_.empty())
            return uuid_;
        std::string saved = Platform::Settings::GetString(PlayerPrefsIds::UserId);
        // A saved id of nothing but white space counts as missing; any other is used as saved,
        // untrimmed.
        if (!CellText::TrimSpace(saved).empty()) {
            uuid_ = std::move(saved);
            return uuid_;
        }
        uuid_ = boost::uuids::to_string(boost::uuids::random_generator()());
        Platform::Settings::SetString(PlayerPrefsIds::UserId, uuid_);
        Platform::Settings::Save();
        // Copied under the lock, so the return below needn't read uuid_ without it.
        id = uuid_;
    }
    // Outside the lock: the event log may well ask for the id again.
    CareerPorts::EventLog.Get()->LogReg();
    return id;
}

void GameLogic::GameManager::UnlockByVideo() {
    Pellagon::GameData& account = Loaded.Account("UnlockByVideo");
    account.AddUnlockedRoleCount(1);
    Data::GameDataExtensions::MarkDirty(account);
}

int GameLogic::GameManager::GenerateId() { return Loaded.Account("GenerateId").AutoIncRecordIndex(); }

// The added role also becomes the last played one.
void GameLogic::GameManager::AddPlayerId(int roleId) {
    Pellagon::GameData& account = Loaded.Account("AddPlayerId");
    account.AddRoleId(roleId);
    account.SetLastPlayedRole(roleId);
    Data::GameDataExtensions::MarkDirty(account);
}

std::shared_ptr<Data::TeamWinData> GameLogic::GameManager::FindTeamWinData(ConfMatchEnum leagueLevel, int year,
                                                                         int teamCode) {
    const Data::TeamWinData* found =
        Loaded.Account("FindTeamWinData").FindTeamWinData(leagueLevel, year, static_cast<ConfTeamEnum>(teamCode));
    // The caller gets a copy, so changing it leaves the account as it was; null means no record
    // matched.
    return found ? std::make_shared<Data::TeamWinData>(*found) : nullptr;
}

float GameLogic::GameManager::GetTeamGB(ConfMatchEnum leagueLevel, int year, int teamCode) {
    return Loaded.Account("GetTeamGB").GetTeamGB(leagueLevel, year, teamCode);
}

void GameLogic::GameManager::UpdateTeamWinDataByYear(ConfMatchEnum matchId, int year, ConfTeamEnum teamCode,
                                                     bool winOrLose) {
    // Leaves before the account is fetched, so other matches touch nothing.
    if (!IsLeague(matchId))
        return;
    Pellagon::GameData& account = Loaded.Account("UpdateTeamWinDataByYear");
    account.UpdateTeamWinData(matchId, year, teamCode, winOrLose);
    Data::GameDataExtensions::MarkDirty(account);
}

bool GameLogic::GameManager::HasOpenedReviewRate() {
    // The count has to pass 1: a missing key reads as 0 and, like 1, gives false; 2 gives true.
    return Platform::Settings::GetInt(CareerTexts::ReviewRateCounterKey, 0) > 1;
}

// Adds to the stored count: 1 with an addon of 1 saves 2, which turns HasOpenedReviewRate true.
void GameLogic::GameManager::SaveOpenedReviewRate(int addon) {
    int count = Platform::Settings::GetInt(CareerTexts::ReviewRateCounterKey, 0);
    Platform::Settings::SetInt(CareerTexts::ReviewRateCounterKey, count + addon);
    Platform::Settings::Save();
}

void GameLogic::GameManager::UpdateLastPlayId(int roleId) {
    Pellagon::GameData& account = Loaded.Account("UpdateLastPlayId");
    account.SetLastPlayedRole(roleId);
}

void GameLogic::GameManager::DeletePlayId(int roleId) {
    Pellagon::GameData& account = Loaded.Account("DeletePlayId");
    account.DeleteRoleId(roleId);
    Data::GameDataExtensions::MarkDirty(account);
}

}  // namespace Pellagon
