// The account as a whole: role ids and slots, the clubs' win history and games behind, and the
// review prompt's counter.
#include "career/CareerFixture.h"
#include "career/CareerTexts.h"
#include "platform/Settings.h"

namespace Pellagon {
namespace {

using Platform::Settings;

// The tests call the account through the career managers and then look at what was stored, mostly
// after reading the files again.
class AccountManagerTest : public Testing::CareerTest {
protected:
    static IGameManager& Accounts() { return GameLogic::GameMgr(); }
};

TEST_F(AccountManagerTest, TheReviewPromptCountsAsOpenedFromTwo) {
    Settings::Reload();  // the test's own data folder
    EXPECT_FALSE(Accounts().HasOpenedReviewRate());
    // The counter goes from 0 to 1, which is not yet enough, then to 2, which is. A large addition
    // afterwards must leave it opened.
    const std::pair<int, bool> steps[] = {{1, false}, {1, true}, {99, true}};
    for (auto [addon, opened] : steps) {
        Accounts().SaveOpenedReviewRate(addon);
        // Drops the values in memory, so that the answer depends on what the save wrote.
        Settings::Reload();  // what reached the file
        EXPECT_EQ(Accounts().HasOpenedReviewRate(), opened) << Settings::GetInt(CareerTexts::ReviewRateCounterKey);
    }
    // Removes the counter, so that no later reader of the settings finds the prompt already
    // opened.
    Settings::DeleteKey(CareerTexts::ReviewRateCounterKey);
}

TEST_F(AccountManagerTest, GamesBehindCountAgainstTheLowestRank) {
    EXPECT_EQ(Accounts().GetTeamGB(ConfMatchEnum::MPB, 2031, 5), 0.0f) << "no ranks";
    Account().UpdateClubRank(ConfMatchEnum::MPB, 5, 3, 7, 3);
    Account().UpdateClubRank(ConfMatchEnum::MPB, 8, 1, 10, 2);
    // Club 8 leads with 10 wins and 2 losses, club 5 has 7 and 3. The gap is ((10 - 7) + (3 - 2))
    // / 2 = 2 games. The leader is measured against itself and reads 0.
    EXPECT_EQ(Accounts().GetTeamGB(ConfMatchEnum::MPB, 2031, 5), 2.0f);
    EXPECT_EQ(Accounts().GetTeamGB(ConfMatchEnum::MPB, 1999, 8), 0.0f);
    EXPECT_EQ(Accounts().GetTeamGB(ConfMatchEnum::MPB, 2031, 6), 0.0f) << "no entry";
}

// Each league game is saved at once; a national tournament's game is not history.
TEST_F(AccountManagerTest, TheWinHistoryKeepsLeagueGamesOnlyAndIsSavedEachTime) {
    Accounts().UpdateTeamWinDataByYear(ConfMatchEnum::CLB, 2031, ConfTeamEnum::NYY, true);
    Accounts().UpdateTeamWinDataByYear(ConfMatchEnum::CLB, 2031, ConfTeamEnum::NYY, false);
    // The tournament game stands between league games, so the next win must go on with the same
    // record: two wins and one loss, not three wins.
    Accounts().UpdateTeamWinDataByYear(ConfMatchEnum::WBC, 2031, ConfTeamEnum::NYY, true);
    Accounts().UpdateTeamWinDataByYear(ConfMatchEnum::CLB, 2031, ConfTeamEnum::NYY, true);
    // Reads the account back from its file. A history kept in memory alone would fail the checks
    // below.
    ReloadedData();
    auto record = Accounts().FindTeamWinData(ConfMatchEnum::CLB, 2031, EnumValue(ConfTeamEnum::NYY));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Wins, 2);
    EXPECT_EQ(record->Losses, 1);
    EXPECT_EQ(Accounts().FindTeamWinData(ConfMatchEnum::WBC, 2031, EnumValue(ConfTeamEnum::NYY)), nullptr);
    EXPECT_EQ(Accounts().FindTeamWinData(ConfMatchEnum::CLB, 2030, EnumValue(ConfTeamEnum::NYY)), nullptr);
}

TEST_F(AccountManagerTest, RoleIdsAndSlotsAreKeptInTheAccount) {
    EXPECT_EQ(Accounts().GenerateId(), 1);
    EXPECT_EQ(Accounts().GenerateId(), 2);
    EXPECT_TRUE(SavedFiles().empty()) << "the new role's creation saves the id";
    // Adding 2 again neither doubles it nor moves it in the list, but it makes that role the last
    // played one once more. The id counter stays at the 2 ids generated, whatever is added here.
    Accounts().AddPlayerId(2);
    Accounts().AddPlayerId(1);
    Accounts().AddPlayerId(2);
    Accounts().UnlockByVideo();
    const GameData& saved = *ReloadedData().GameData;
    EXPECT_EQ(saved.GetRoleIds(), (std::vector<int>{2, 1}));
    EXPECT_EQ(saved.lastPlayedRole, 2);
    EXPECT_EQ(saved.recordIndex, 2);
    EXPECT_EQ(saved.unlockedRoleCount, 1);
}

}  // namespace
}  // namespace Pellagon
