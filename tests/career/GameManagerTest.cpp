// The device's user id: made once, kept in the settings store, reported only when made.
#include "career/GameLogic.h"
#include "career/GameManager.h"
#include "fakes/CareerFakes.h"
#include "fakes/ScopedFill.h"
#include "foundation/startup/PlayerPrefsIds.h"
#include "platform/AppPaths.h"
#include "platform/Settings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <regex>

namespace Pellagon {
namespace {

using Platform::Settings;

// Gives each test its own data folder and an event log double that counts registrations, so the
// user's real settings are not touched.
class GameManagerUuidTest : public ::testing::Test {
protected:
    // The folder must be set before Reload, or the settings would be read from the previous place.
    // The manager goes last, so that it cannot keep an id from an earlier test.
    GameManagerUuidTest() {
        Platform::AppPaths::SetDataDir(data_.Path());
        Settings::Reload();
        GameLogic::GameManager::Destroy();
    }
    ~GameManagerUuidTest() override {
        GameLogic::GameManager::Destroy();
        Platform::AppPaths::SetDataDir(std::nullopt);
        Settings::Reload();
    }

    // A fresh manager, as after a restart.
    static IGameManager& Restarted() {
        GameLogic::GameManager::Destroy();
        return GameLogic::GameMgr();
    }
    int Reports() const { return eventLog_->registrations; }

    Testing::TempDir data_;
    Testing::ScopedFill<Testing::FakeEventLog> eventLog_{CareerPorts::EventLog};
};

TEST_F(GameManagerUuidTest, FirstCallMakesStoresAndReportsAGuidAndLaterCallsKeepIt) {
    std::string id = Restarted().GetUuid();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"))) << id;
    EXPECT_EQ(GameLogic::GameMgr().GetUuid(), id);
    EXPECT_EQ(Reports(), 1);

    // Discards the values in memory, so the next read shows what was written to disk.
    Settings::Reload();  // what reached the file
    EXPECT_EQ(Settings::GetString(PlayerPrefsIds::UserId), id);
    EXPECT_EQ(Restarted().GetUuid(), id);
    EXPECT_EQ(Reports(), 1) << "a kept id is not reported again";
}

// Spaces alone count as no id. The new one has 36 characters: 32 hex digits in groups of 8, 4, 4,
// 4 and 12, plus 4 hyphens.
TEST_F(GameManagerUuidTest, BlankStoredIdIsReplaced) {
    Settings::SetString(PlayerPrefsIds::UserId, "  ");
    std::string id = Restarted().GetUuid();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(Reports(), 1);
}

}  // namespace
}  // namespace Pellagon
