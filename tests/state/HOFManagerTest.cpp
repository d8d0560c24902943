/*
 * Checks the hall of fame list that MakeHOF builds from a table of figures and from what the role
 * has already recorded. The fixture fills the table with numbered figures and gives the role an
 * age at which it is not elected. Calls build on each other: inductions are stored on the role, so
 * a second call in one test starts from the history the first one left.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/config/records/ConfHofNpc.h"
#include "state/HOFManager.h"
#include "state/SaveFiles.h"
#include "state/rules/RulesFixture.h"

namespace Pellagon {
namespace {

using Testing::UseConfigRows;

class HOFManagerTest : public Testing::RoleRulesTest {
protected:
    void SetUp() override {
        RoleRulesTest::SetUp();
        summary_->age = 25;
        SetFigures(30);
    }
    static void SetFigures(int count) {
        std::vector<ConfHofNpc> figures;
        for (int id = 1; id <= count; ++id) {
            ConfHofNpc npc;
            npc.Id = id;
            npc.Name = "figure " + std::to_string(id);
            npc.TeamCode = "NYY";
            npc.NumberColor = "#112233";
            figures.push_back(npc);
        }
        UseConfigRows<ConfHofNpc>(figures);
    }
    static std::vector<int> Years(const std::vector<HOFPlayer>& list) {
        std::vector<int> years;
        for (const HOFPlayer& row : list)
            years.push_back(row.Year);
        return years;
    }
    std::vector<HOFPlayer> Make() { return HOFManager::Instance().MakeHOF(); }
};

TEST_F(HOFManagerTest, FirstCallFoundsThreeYearsOfHistoryThenInductsThisYear) {
    auto list = Make();
    // Today lies in 2030. The three founding years come newest first with three figures each, then
    // this year's three are appended, which makes 12 rows.
    EXPECT_EQ(Years(list), (std::vector<int>{2029, 2029, 2029, 2028, 2028, 2028, 2027, 2027, 2027, 2030, 2030, 2030}));
    std::set<std::string> names;
    for (const HOFPlayer& row : list) {
        names.insert(row.Name);
        EXPECT_FALSE(row.IsUser);
        EXPECT_TRUE(row.IsInducted);
        EXPECT_EQ(row.TeamCode, ConfTeamEnum::NYY);
    }
    // Twelve distinct names mean that no figure is inducted twice.
    EXPECT_EQ(names.size(), 12u);
    EXPECT_EQ(role_->_hofNpcDict.size(), 12u);
    EXPECT_TRUE(std::filesystem::exists(RecordUtil::MakeFileDirPath(StateTexts::RecordDir, Data::SaveFiles::Career(7))));
}

TEST_F(HOFManagerTest, LaterCallsListTheLatestHistoryAndAddNewcomers) {
    Make();
    auto list = Make();
    ASSERT_GE(list.size(), 12u);
    std::vector<int> years = Years(list);
    // The 2030 figures are history by now, so they lead the list instead of closing it.
    EXPECT_EQ(std::vector<int>(years.begin(), years.begin() + 6), (std::vector<int>{2030, 2030, 2030, 2029, 2029, 2029}));
    // The twelve recorded rows plus at most three newcomers.
    EXPECT_LE(list.size(), 15u);
    EXPECT_EQ(role_->_hofNpcDict.size(), list.size());
    for (std::size_t i = 12; i < list.size(); ++i)
        EXPECT_EQ(list[i].Year, 2030);
}

TEST_F(HOFManagerTest, AFigureMissingFromTheTableIsSkippedWithAnError) {
    // Figure 999 is not among the 30 rows. Its year is the later one, so it would head the list if
    // it were not skipped.
    role_->AddNpcInHof(999, 2029);
    role_->AddNpcInHof(1, 2028);
    Platform::EngineLog::ClearRecent();
    auto list = Make();
    EXPECT_EQ(list.front().Name, "figure 1");
    EXPECT_EQ(list.front().Year, 2028);
    EXPECT_EQ(Testing::ErrorLines(), 1);
}

TEST_F(HOFManagerTest, TooFewFiguresFailBeforeAnythingIsRecorded) {
    // Eight figures cannot fill three founding years of three.
    SetFigures(8);
    EXPECT_THROW(Make(), std::runtime_error);
    EXPECT_FALSE(role_->HasAnyHofNpc());
}

TEST_F(HOFManagerTest, TopLeagueVeteransAreElectedByScoreAndMembersAreListedWithTheirYear) {
    summary_->age = 48;  // score 5 * 14 + 30 = 100 beats every roll
    auto list = Make();
    ASSERT_TRUE(list.back().IsUser);
    EXPECT_EQ(list.back().Year, 2030);
    EXPECT_EQ(role_->HOFYear, 2030);
    ASSERT_EQ(achievements_->calls.size(), 1u);
    EXPECT_EQ(achievements_->calls[0].trigger, 30005);
    EXPECT_TRUE(achievements_->calls[0].saveMax);

    // A year later the role is listed once, with its stored year 2030, and the achievement is not
    // reported again.
    role_->today = Date(2031, 6, 1);
    auto later = Make();
    int users = 0;
    for (const HOFPlayer& row : later)
        if (row.IsUser) {
            ++users;
            EXPECT_EQ(row.Year, 2030);
        }
    EXPECT_EQ(users, 1);
    EXPECT_EQ(achievements_->calls.size(), 1u);
}

TEST_F(HOFManagerTest, YoungOrLowerLeagueRolesAreNeverElected) {
    // Each pair breaks one condition: 29 is too young in the top league, 60 is old enough but
    // plays in a lower one.
    for (auto [age, league] : {std::pair{29, ConfMatchEnum::MPB}, {60, ConfMatchEnum::MiPB}}) {
        summary_->age = age;
        summary_->leagueLevel = league;
        // Election depends on a roll, so one call could miss by chance; five make a wrong election
        // likelier to show.
        for (int i = 0; i < 5; ++i)
            for (const HOFPlayer& row : Make())
                EXPECT_FALSE(row.IsUser) << age;
    }
    EXPECT_FALSE(role_->IsHofMember());
}

}  // namespace
}  // namespace Pellagon
