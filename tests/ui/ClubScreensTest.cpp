// The club tab's line-up, schedule and team lines, and its standings screen, over the hub
// fixture's MPB role (a batter of NYY at short stop) with the shipped tables.
#include "HubFixture.h"

#include "career/DtoManager.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/records/ConfPlayer.h"
#include "ui/screens/career/club/ClubRankUI.h"
#include "ui/screens/career/club/ClubUI.h"
#include "ui/shell/UIUtil.h"
#include "foundation/util/Utility.h"

namespace Pellagon::HubTests {
namespace {

using Sim::Position;

// All twelve attributes get the same level, so two rows of one position differ in quality by level
// alone, whichever attributes its rating reads.
ConfPlayer Player(int id, const char* pos, float level) {
    ConfPlayer row;
    row.Id = id, row.TeamCode = "BOS", row.Pos = pos, row.Hgt = "6'0", row.Name = "P" + std::to_string(id);
    for (float* attribute : {&row.Spd, &row.Hpw, &row.Con, &row.Eye, &row.Gnd, &row.Fly, &row.Thr, &row.Cat, &row.Ppw,
                             &row.Ctl, &row.Mov, &row.Endu})
        *attribute = level;
    return row;
}

// An unplayed game of the role's club; the id is what the tests compare, so it has to be unique
// within a list.
DTOs::ClubScheduleItemDto Game(int id, Date date) {
    DTOs::ClubScheduleItemDto game(id);
    game.SetScheduleDataNotPlay(false, date, ConfTeamEnum::NYY, ConfTeamEnum::BOS);
    return game;
}

using ClubScreensTest = HubTest;

TEST_F(ClubScreensTest, EqualRatingsKeepTheEarlierPlayerAndTheStarterTakesThePitchersRow) {
    // Catchers 1 and 2 tie at 50. Starter 4 is rated below both pitcher 3 and reliever 5, so it
    // can't win the P row by rating.
    Testing::UseConfigRows<ConfPlayer>({Player(1, "C", 50), Player(2, "C", 50), Player(3, "P", 80), Player(4, "SP", 40),
                                        Player(5, "RP", 90)});
    ClubUI::BestPlayers best = ClubUI::GetBestPlayersByPosition(ConfTeamEnum::BOS);
    ASSERT_NE(best.Find(Position::C), nullptr);
    // A later player takes a position only with a higher rating, so at 50 against 50 the first row
    // stays.
    EXPECT_EQ(best.Find(Position::C)->second, 1);
    ASSERT_NE(best.Find(Position::P), nullptr);
    EXPECT_EQ(best.Find(Position::P)->second, 4) << "the starter's row replaces the pitcher's";
    // The starter is moved and not copied: its own key is gone once it stands under P.
    EXPECT_EQ(best.Find(Position::SP), nullptr);

    // No configured player has the id 7, so finding it in a row proves that the role was put
    // there.
    summary_->roleId = 7;
    ClubUI::InsertMyPlayerToLineup(best);
    EXPECT_EQ(best.Find(Position::SS)->second, 7) << "a batter takes its own position";
    EXPECT_EQ(best.Find(Position::P)->second, 4);
    summary_->duty = EnumValue(PlayerDuty::PITCHER);
    // Runs on the same map as before, where P still holds player 4, so this shows a replacement
    // and not a first entry.
    ClubUI::InsertMyPlayerToLineup(best);
    EXPECT_EQ(best.Find(Position::P)->second, 7) << "a pitcher replaces the pitcher whatever its rating";
}

TEST_F(ClubScreensTest, FiveGamesAroundTodayAreShown) {
    const Date today = role_->today;
    // Ids tell the side and the distance: 0 is today's game, 1 to past - 1 lie that many days
    // back, and 100 + i lies i days ahead. The past count therefore includes today's game.
    auto games = [&](int past, int future) {
        std::vector<DTOs::ClubScheduleItemDto> all;
        for (int i = future; i >= 1; --i)  // out of date order: the selection sorts
            all.push_back(Game(100 + i, today.AddDays(i)));
        for (int i = 0; i < past; ++i)
            all.push_back(Game(i, today.AddDays(-i)));
        return all;
    };
    struct Case {
        int past, future;
        std::vector<int> shown;
    };
    // Games from today on come first and earlier ones only fill what is left of the five. With 2
    // and 8, today and the next four are shown and yesterday's is dropped; with 40 and 2, today
    // and two to come leave room for ids 2 and 1. With 1 and 2 there are just three games, and all
    // of them are shown.
    for (const Case& c : {Case{2, 8, {0, 101, 102, 103, 104}}, Case{40, 2, {2, 1, 0, 101, 102}},
                          Case{40, 0, {4, 3, 2, 1, 0}}, Case{0, 6, {101, 102, 103, 104, 105}}, Case{1, 2, {0, 101, 102}}}) {
        std::vector<int> ids;
        for (const auto& game : ClubUI::SelectRecentMatches(games(c.past, c.future), today))
            ids.push_back(game.ScheduleId);
        // Compares the order as well as the choice: the shown games run from the earliest date to
        // the latest.
        EXPECT_EQ(ids, c.shown) << c.past << " played, " << c.future << " to come";
    }
}

TEST_F(ClubScreensTest, BetweenSeasonsTheTabShowsTheEmptyScheduleAndTheLinesOfWhatItKnows) {
    ShowBar(EnumValue(PanelIndex::Club));
    errors_ = Platform::EngineLog::ErrorCount();  // the hub's own, opening on another tab than the main one
    ClubUI& tab = *controller_.GetPanel<ClubUI>();
    // The schedule isn't shown although the DTO holds five games, as checked below: having games
    // in the list is not enough to bring up the layout.
    EXPECT_FALSE(tab.myScheduleLayout->ActiveSelf());
    EXPECT_TRUE(tab.emptySchedulePanel->ActiveSelf());
    const auto& dto = DtoManager::Instance().clubUIDto;
    ASSERT_EQ(dto.ClubScheduleItemDtoList().size(), 5u) << "chosen from the configured schedule";
    for (const auto& game : dto.ClubScheduleItemDtoList())
        EXPECT_TRUE(game.IsNotPlay);
    EXPECT_FALSE(tab.leagueRankButton->Object().ActiveInHierarchy()) << "no stored rank";
    // With no results stored the line reads as 0 wins and 0 losses instead of staying blank.
    EXPECT_EQ(tab.winLoseText->GetText(), Utility::SafeFormat(UIUtil::Local("club_win_lose"), 0, 0));
    EXPECT_FALSE(dto.ClubLineupItemDtoList().empty());
    // The line-up is ordered by position with the pitcher at its head.
    EXPECT_EQ(dto.ClubLineupItemDtoList().front().Position, Position::P);

    DtoManager::Instance().clubUIDto.SetClubData(ConfTeamEnum::NYY, "MPB", "Atlantic League", "2", 0, 3, 1, "Win");
    // Writing the DTO doesn't redraw the tab here; the lines are checked after this explicit
    // refresh.
    tab.RefreshTeamInfo();
    EXPECT_FALSE(tab.gBNumText->Object().ActiveInHierarchy()) << "none behind";
    EXPECT_TRUE(tab.leagueRankButton->Object().ActiveInHierarchy());
    // Only the games behind differ from the first call, so the number's appearance can be due to
    // nothing else.
    DtoManager::Instance().clubUIDto.SetClubData(ConfTeamEnum::NYY, "MPB", "Atlantic League", "2", 1.5f, 3, 1, "Win");
    tab.RefreshTeamInfo();
    EXPECT_TRUE(tab.gBNumText->Object().ActiveInHierarchy());
    // The half game keeps its decimal and isn't rounded to a whole number.
    EXPECT_EQ(tab.gBNumText->GetText(), "1.5");
    EXPECT_EQ(NewErrors(), 0u);
}

class ClubRankTest : public HubTest {
protected:
    // Each club of the league's divisions with its wins, given in table order until they run out
    // (then 0); 30 games each.
    std::shared_ptr<ClubRankUIProperties> Standings(ConfMatchEnum league, std::vector<int> wins) {
        std::vector<TeamRankData> teams;
        std::size_t k = 0;
        // Walks divisions and then clubs in table order, so the first entries of wins belong to
        // the first clubs of the first division. Tests rely on this when they name a club by its
        // index.
        for (const auto& division : ConfigManger::Instance().GetConfMatchDivisions(league))
            for (const auto& club : ConfigManger::Instance().GetTeamsByDivision(league, division->Id)) {
                // Losses are what is left of 30 games, so no entry of wins may exceed 30. The
                // index moves on only while entries are left.
                const int won = k < wins.size() ? wins[k++] : 0;
                teams.emplace_back(static_cast<ConfTeamEnum>(club->Id), won, 30 - won);
            }
        // The division and group are read from the summary at this moment, so a test that changes
        // the role's club must do it before calling this.
        return std::make_shared<ClubRankUIProperties>(league, std::move(teams), summary_->Division(), summary_->Group());
    }
    ClubRankUI& Show(std::shared_ptr<ClubRankUIProperties> record) {
        controller_.ShowPanel<ClubRankUI>(std::move(record));
        // One frame runs before the panel is handed out, so the tests read the list after it has
        // been laid out.
        engine_.Frame();
        return *controller_.GetPanel<ClubRankUI>();
    }
    // The pointers refer to the entries of the list itself, so the rows have to be fetched again
    // after a toggle rebuilds it.
    std::vector<const ClubRankItemData*> Rows(ClubRankUI& screen) const {
        std::vector<const ClubRankItemData*> rows;
        for (const ClubRankItemData& row : screen.clubRankListView->listData.List())
            rows.push_back(&row);
        return rows;
    }
};

// The role's club NYY leads its group of the Atlantic League; its title row is the scroll target.
TEST_F(ClubRankTest, TheTopLeagueShowsTheRolesDivisionInGroupBlocksByRateWithGamesBehind) {
    const auto record = Standings(ConfMatchEnum::MPB, {});
    // Every club starts at 0 wins and 30 losses, so this edit makes NYY the sole leader. It has to
    // come before Show, which builds the rows from the record.
    for (TeamRankData& team : record->TeamRankDataList)
        if (team.TeamCode == ConfTeamEnum::NYY)
            team.Wins = 25, team.Losses = 5;
    ClubRankUI& screen = Show(record);
    EXPECT_TRUE(screen.toggleGroup2->ActiveSelf());
    EXPECT_FALSE(screen.toggleGroup4->ActiveSelf());
    // The screen keeps a pointer to the toggle set in use, here the one for two divisions; the CLB
    // league below uses the set of four.
    EXPECT_EQ(screen.nowToggleList, &screen.toggleList2);
    EXPECT_TRUE(screen.toggleList2[0]->IsOn()) << "the role's division";
    EXPECT_FALSE(screen.toggleList2[1]->IsOn());
    EXPECT_FALSE(screen.emptyNodeWindow->ActiveSelf());

    std::vector<const ClubRankItemData*> rows = Rows(screen);
    ASSERT_GE(rows.size(), 3u);
    // A row without Data is a title row, which is how the loop further down counts the blocks.
    EXPECT_FALSE(rows[0]->Data) << "a block starts with its title";
    EXPECT_FALSE(rows[0]->Title.empty());
    ASSERT_TRUE(rows[1]->Data);
    EXPECT_EQ(rows[1]->Data->TeamCode, ConfTeamEnum::NYY);
    EXPECT_EQ(rows[1]->GB, 0);
    EXPECT_FLOAT_EQ(rows[2]->GB, 25) << "((25 - 0) + (30 - 5)) / 2 behind the leader";
    EXPECT_EQ(screen.clubRankListView->SelfIndex(), 0);
    int titles = 0;
    for (const ClubRankItemData* row : rows)
        titles += row->Data ? 0 : 1;
    EXPECT_EQ(titles, 3) << "one block per group of the division";
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(ClubRankTest, EqualRatesKeepTheirStoredOrderAndOtherLeaguesHaveOneUntitledBlock) {
    // Makes the third club of the division the role's own. It comes before Standings, which reads
    // the summary.
    summary_->clubId = ConfigManger::Instance().GetTeamsByDivision(ConfMatchEnum::CLB, 100101).at(2)->Id;
    const auto clubs = ConfigManger::Instance().GetTeamsByDivision(ConfMatchEnum::CLB, 100101);
    // The wins sort to 21, 20, 20, 19, 10, which is clubs 3, 1, 2, 4, 0 by index. Clubs 1 and 2
    // tie at 20 and have to stay in that order, so the sort must be stable.
    ClubRankUI& screen = Show(Standings(ConfMatchEnum::CLB, {10, 20, 20, 21, 19}));
    EXPECT_TRUE(screen.toggleGroup4->ActiveSelf());
    EXPECT_TRUE(screen.toggleList4[0]->IsOn());
    std::vector<const ClubRankItemData*> rows = Rows(screen);
    ASSERT_GE(rows.size(), 6u);
    // The block still opens with a title row, only with empty text, so clubs start at row 1 here
    // too.
    EXPECT_TRUE(rows[0]->Title.empty());
    const std::vector<ConfTeamEnum> order = {static_cast<ConfTeamEnum>(clubs[3]->Id), static_cast<ConfTeamEnum>(clubs[1]->Id),
                                             static_cast<ConfTeamEnum>(clubs[2]->Id), static_cast<ConfTeamEnum>(clubs[4]->Id)};
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(rows[i + 1]->Data->TeamCode, order[i]) << i;
    // The leader stands at 21-9 and this club at 20-10: ((21 - 20) + (10 - 9)) / 2 = 1.
    EXPECT_FLOAT_EQ(rows[2]->GB, 1) << "a win and a loss behind the leader";
    // Club 2 comes third in the order, behind the blank title row, so its index is 3. In a titled
    // block the target is the title row instead, as the test above shows with 0.
    EXPECT_EQ(screen.clubRankListView->SelfIndex(), 3) << "the club's own row, no title above it";

    // Switching the toggle refills the list at once; no frame and no new ShowPanel is needed.
    screen.toggleList4[1]->SetIsOn(true);
    rows = Rows(screen);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_FALSE(rows[0]->Data);
    EXPECT_EQ(ConfClubExtensions::Division(rows[1]->Data->TeamCode), 100102) << "the second division's clubs";
}

TEST_F(ClubRankTest, NoStoredStandingsShowTheEmptyWindowAndNoRows) {
    // The record is there but its list of teams is empty, so the screen has to cope without a
    // leader to measure games behind from.
    ClubRankUI& screen = Show(std::make_shared<ClubRankUIProperties>(ConfMatchEnum::MPB, std::vector<TeamRankData>{},
                                                                     summary_->Division(), 0));
    EXPECT_TRUE(screen.emptyNodeWindow->ActiveSelf());
    EXPECT_TRUE(Rows(screen).empty());
    // The close button has to work without any rows, or the player would be stuck on the empty
    // window.
    Click("ClubRankUI/closeButton");
    EXPECT_FALSE(IsOpen("ClubRankUI"));
    EXPECT_EQ(NewErrors(), 0u);
}

}  // namespace
}  // namespace Pellagon::HubTests
