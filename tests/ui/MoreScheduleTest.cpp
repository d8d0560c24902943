// The schedule list of the club tab over the hub fixture's role with the shipped tables: the empty
// panel, the tabs, the playoff view, the jump to the latest played day and the rows.
#include "HubFixture.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfSchedule.h"
#include "foundation/config/records/ConfTimeline.h"
#include "foundation/util/Utility.h"
#include "state/MatchBase.h"
#include "state/MatchData.h"
#include "state/MatchStage.h"
#include "state/PlayoffMatch.h"
#include "state/TeamData.h"
#include "state/rules/SeasonUtil.h"
#include "state/rules/TeamUtil.h"
#include "ui/screens/flow/hub/PanelIndex.h"
#include "ui/screens/career/club/ClubUI.h"
#include "ui/screens/flow/hub/MoreScheduleUI.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon::HubTests {
namespace {

// Drives the schedule panel with seasons built in memory over the shipped tables. StartLeague
// replaces a league's seasons and moves the role's club into one of its divisions, Score then
// writes results into the team lines of those seasons, and Open shows the panel afresh so that its
// rows reflect them. That order matters, since Score finds only clubs that StartLeague has
// registered. The tests then read the panel's row data, tab states and scroll position, and one
// binds a single row widget by hand.
constexpr int Regular = static_cast<int>(MatchStage::REGULAR);

// A season whose games the test scores itself.
class ScoredSeason : public MatchBase {
public:
    using MatchBase::MatchBase;
    // Does nothing, so a season in the PLAYING state cannot change the team lines while frames
    // run; they hold only what Score wrote.
    void DoBattle(MatchSchedule&) override {}
};

// A playoff that is in progress from construction and stays as it is: its overrides are empty, so
// frames that run during a test neither play games nor move the bracket on.
class RunningPlayoff : public PlayoffMatch {
public:
    explicit RunningPlayoff(ConfMatchEnum league) : PlayoffMatch(league, static_cast<int>(MatchStage::PLAYOFF), 0) {
        state = MatchScheduleState::PLAYING;
    }
    void DoBattle(MatchSchedule&) override {}
    void UpdatePlayoffBattleResult(MatchSchedule&, const std::vector<TeamVs>&) override {}
    void UpdateAfterClutch(int, ConfTeamEnum, int, ConfTeamEnum, int) override {}
};

class MoreScheduleTest : public HubTest {
protected:
    // The league's regular seasons, one per division, running; the role's club the first of the
    // division asked for.
    void StartLeague(ConfMatchEnum league, std::size_t roleDivision = 0) {
        ConfigManger& config = ConfigManger::Instance();
        const auto divisions = config.GetConfMatchDivisions(league);
        summary_->leagueLevel = league;
        summary_->matchId = league;
        // roleDivision is a position in the league's division list, not a division Id, and must be
        // below the number of divisions. The club taken is the first one listed for that division.
        summary_->clubId = config.GetTeamsByDivision(league, divisions[roleDivision]->Id).front()->Id;
        auto& seasons = role_->matchData().seasons[league];
        // Drops earlier seasons together with their scores, so a second call within one test
        // starts again with nothing played.
        seasons.clear();
        for (const auto& division : divisions) {
            auto season = std::make_shared<ScoredSeason>(league, Regular, division->Id);
            season->state = MatchScheduleState::PLAYING;
            for (const auto& club : config.GetTeamsByDivision(league, division->Id))
                season->UpdateTeam(std::make_shared<TeamData>(club->Id));
            seasons.push_back(season);
        }
    }
    // Both clubs of every game of the schedule row get a score; except the first game's when asked.
    void Score(ConfMatchEnum league, int scheduleIndex, bool firstGameToo = true) {
        const auto& rows = ConfigManger::Instance().GetConfSchedulesByMatchId(EnumValue(league), Regular);
        // scheduleIndex is a position among the league's regular rows, while results are stored
        // under the row's Id, so the two must not be mixed up.
        const int id = rows[std::size_t(scheduleIndex)]->Id;
        std::size_t pair = 0;
        for (const auto& season : role_->matchData().seasons[league]) {
            if (season->Stage != Regular)
                continue;
            for (const TeamVs& vs : TeamUtil::GenerateDivisionMatchups(league, season->Division, *rows[std::size_t(scheduleIndex)]->RoundMatchups)) {
                // The counter runs on across all divisions instead of restarting for each season,
                // so leaving out the first game leaves exactly one game unscored: the first of the
                // first division.
                if (pair++ == 0 && !firstGameToo)
                    continue;
                for (ConfTeamEnum club : {vs.AwayTeam, vs.HomeTeam})
                    if (auto line = FindLine(league, club))
                        line->SetScheduleUnit(id, 3, 0);
            }
        }
    }
    // Looks through the league's seasons in order and returns the first line held for the club, or
    // null when no season knows it.
    std::shared_ptr<TeamData> FindLine(ConfMatchEnum league, ConfTeamEnum club) {
        for (const auto& season : role_->matchData().seasons[league])
            if (auto line = season->GetTeamData(EnumValue(club)))
                return line;
        return nullptr;
    }
    MoreScheduleUI& Open() {
        // A panel left open by an earlier call is hidden first, so that each call is a new showing
        // and not a repeat on an open panel.
        if (IsOpen("MoreScheduleUI"))
            controller_.HidePanel<MoreScheduleUI>();
        controller_.ShowPanel<MoreScheduleUI>();
        engine_.Frame();
        engine_.Frame();  // the jump waits a frame
        return *controller_.GetPanel<MoreScheduleUI>();
    }
    // Gives the division Id of the first tab that is both visible and on, or 0 if there is none.
    // Hidden tabs are passed over even if their toggle is on. The cast needs exactly the stored
    // type and throws on any other.
    static int OnDivision(const std::vector<ActiveToggle*>& tabs) {
        for (ActiveToggle* tab : tabs)
            if (tab->Object().ActiveSelf() && tab->IsOn())
                return std::any_cast<ConfRow<ConfDivision>>(tab->data)->Id;
        return 0;
    }
    // The distance of the list's upper edge from the top of its parent as a positive number: an
    // OffsetMax().y of -120 reads as 120.
    static float Top(const MoreScheduleUI& screen) { return -Platform::UI::RectOf(screen.listView->Object()).OffsetMax().y; }
};

TEST_F(MoreScheduleTest, WithoutARegularSeasonOfTheRolesDivisionOnlyTheEmptyPanelShows) {
    role_->matchData().seasons.clear();
    MoreScheduleUI& screen = Open();
    EXPECT_TRUE(screen.emptyPanel->ActiveSelf());
    EXPECT_FALSE(screen.toggleGroup2->ActiveSelf());
    EXPECT_FALSE(screen.toggleGroup4->ActiveSelf());
    EXPECT_TRUE(screen.moreScheduleItemDataList.empty());
    // A missing season is an ordinary state and logs nothing, unlike the missing season start
    // further down.
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(MoreScheduleTest, TheTabGroupFitsTheLeagueAndOpensOnTheRolesDivision) {
    struct Case {
        ConfMatchEnum league;
        std::size_t roleDivision;
        bool two;
    };
    // MPB and MiPB use the two-tab group and CLB the four-tab group. The role sits in the second,
    // first and third division in turn, so a panel that simply opened on its first tab would fail
    // for MPB and CLB.
    for (const Case& c : {Case{ConfMatchEnum::MPB, 1, true}, Case{ConfMatchEnum::MiPB, 0, true},
                          Case{ConfMatchEnum::CLB, 2, false}}) {
        SCOPED_TRACE(EnumToString(c.league));
        StartLeague(c.league, c.roleDivision);
        MoreScheduleUI& screen = Open();
        EXPECT_FALSE(screen.emptyPanel->ActiveSelf());
        EXPECT_EQ(screen.toggleGroup2->ActiveSelf(), c.two);
        EXPECT_EQ(screen.toggleGroup4->ActiveSelf(), !c.two);
        EXPECT_FLOAT_EQ(Top(screen), MoreScheduleUI::TabsTopInset);
        const int mine = summary_->Division();
        EXPECT_EQ(OnDivision(*screen.nowToggleList), mine) << "the role's tab, not the first";
        // Without rows the loop below would pass unchecked.
        ASSERT_FALSE(screen.moreScheduleItemDataList.empty());
        for (const auto& row : screen.moreScheduleItemDataList) {
            // Rows without Data, such as the date titles, carry no game and so have no division to
            // compare.
            if (row.Data) {
                EXPECT_EQ(EnumValue(row.Data->Division), mine);
            }
        }

        // Another tab shows its division, with the tab sound on and off.
        ActiveToggle& other = *screen.nowToggleList->at(c.roleDivision == 0 ? 1 : 0);
        // The second tab is pressed if the role is in the first division, otherwise the first tab,
        // so the pressed tab is never the role's own.
        other.SetIsOn(true);
        engine_.Frame();
        const int shown = OnDivision(*screen.nowToggleList);
        EXPECT_NE(shown, mine);
        for (const auto& row : screen.moreScheduleItemDataList) {
            if (row.Data) {
                EXPECT_EQ(EnumValue(row.Data->Division), shown);
            }
        }
    }
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(MoreScheduleTest, DaysAreDatedFromTheSeasonStartWithATitleAndTheListJumpsToTheLastPlayedDay) {
    StartLeague(ConfMatchEnum::MPB);
    for (int day = 0; day < 3; ++day)
        Score(ConfMatchEnum::MPB, day);
    Score(ConfMatchEnum::MPB, 3, false);  // its first listed game unplayed: the day does not count
    MoreScheduleUI& played = Open();  // the first showing: the list starts after its rows are set
    const auto& rowsShown = played.moreScheduleItemDataList;
    std::vector<int> titles;
    for (std::size_t i = 0; i < rowsShown.size(); ++i)
        if (rowsShown[i].IsTitle())
            titles.push_back(int(i));
    // Makes titles[2] valid, and a fourth day in the list means the jump to the third is a choice
    // and not just the end of the rows.
    ASSERT_GE(titles.size(), 4u);
    EXPECT_EQ(played.listView->BestIndex(), titles[2]) << "the third day's title";
    EXPECT_FLOAT_EQ(played.listView->ItemStart(titles[2]), played.listView->ScrollOffset()) << "at the top";

    StartLeague(ConfMatchEnum::MPB);  // nothing played
    const auto& rows = ConfigManger::Instance().GetConfSchedulesByMatchId(EnumValue(ConfMatchEnum::MPB), Regular);
    const Date start = SeasonUtil::GetSeasonMatchStartDate(MatchStage::REGULAR);
    MoreScheduleUI& unplayed = Open();
    EXPECT_EQ(unplayed.listView->BestIndex(), 0) << "nothing played: the first row";
    EXPECT_FLOAT_EQ(unplayed.listView->ScrollOffset(), 0);
    const auto& list = unplayed.moreScheduleItemDataList;
    ASSERT_TRUE(list.front().IsTitle());
    EXPECT_EQ(list.front().DateScheduleId, rows.front()->Id);
    // Schedule rows store days counted from the season start, so the first title's date is that
    // start plus the first row's DaySinceStart.
    EXPECT_EQ(list.front().Date, start.AddDays(rows.front()->DaySinceStart));
    // Neighbours may share a date, as a title and the games under it do; only a step back in time
    // fails.
    for (std::size_t i = 1; i < list.size(); ++i)
        EXPECT_LE(list[i - 1].Date, list[i].Date) << "by date";
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(MoreScheduleTest, DuringThePlayoffTheTabsHideAndTheRolesDivisionShowsWhole) {
    StartLeague(ConfMatchEnum::MPB, 1);
    // The regular seasons are ended before the playoff is added, which leaves the playoff as the
    // league's only running competition.
    for (auto& season : role_->matchData().seasons[ConfMatchEnum::MPB])
        season->state = MatchScheduleState::END;
    role_->matchData().seasons[ConfMatchEnum::MPB].push_back(std::make_shared<RunningPlayoff>(ConfMatchEnum::MPB));
    MoreScheduleUI& screen = Open();
    EXPECT_FALSE(screen.toggleGroup2->ActiveSelf());
    EXPECT_FALSE(screen.toggleGroup4->ActiveSelf());
    EXPECT_FLOAT_EQ(Top(screen), MoreScheduleUI::PlayoffTopInset);
    ASSERT_FALSE(screen.moreScheduleItemDataList.empty());
    for (const auto& row : screen.moreScheduleItemDataList) {
        if (row.Data) {
            EXPECT_EQ(EnumValue(row.Data->Division), summary_->Division());
        }
    }
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(MoreScheduleTest, ARowColoursTheRolesClubAndUsesItsSidesScoreFormat) {
    StartLeague(ConfMatchEnum::MPB);
    Score(ConfMatchEnum::MPB, 0);
    MoreScheduleUI& screen = Open();
    const auto& games = screen.moreScheduleItemDataList;
    // The role's club may be at home or away on the first day, so both sides are searched and a
    // home game is preferred. Unplayed games are skipped because the checks below need a score.
    const auto mine = std::find_if(games.begin(), games.end(), [&](const MoreScheduleItemData& row) {
        return row.Data && !row.Data->IsNotPlay && row.Data->HomeTeamCode == summary_->TeamCode();
    });
    const auto away = std::find_if(games.begin(), games.end(), [&](const MoreScheduleItemData& row) {
        return row.Data && !row.Data->IsNotPlay && row.Data->AwayTeamCode == summary_->TeamCode();
    });
    const auto& rowWithRole = mine != games.end() ? *mine : *away;
    ASSERT_TRUE(mine != games.end() || away != games.end());
    const bool home = mine != games.end();

    // The row is built from its template outside the list, so the test can bind it with any index
    // and data it likes.
    auto made = Platform::UI::UITemplates::LoadRow(engine_.ActiveScene(), "MoreScheduleItem", &screen.Object());
    ASSERT_TRUE(made.errors.empty());
    MoreScheduleItem& item = *made.root->GetComponent<MoreScheduleItem>();
    item.SetData(1, rowWithRole);
    EXPECT_TRUE(item.vsPanel->ActiveSelf());
    EXPECT_FALSE(item.datePanel->ActiveSelf());
    EXPECT_TRUE(item.darkImage->ActiveSelf()) << "odd rows are dark";
    EXPECT_TRUE(item.scoreText->Object().ActiveSelf());
    EXPECT_FALSE(item.vSText->Object().ActiveSelf());
    EXPECT_EQ(item.scoreText->GetText(),
              Utility::SafeFormat(UIUtil::Local(home ? "schedule_score_home_mine" : "schedule_score_away_mine"), 3, 3));
    EXPECT_EQ((home ? item.homeTeamName : item.awayTeamName)->GetColor(), item.mineColor);
    EXPECT_EQ((home ? item.awayTeamName : item.homeTeamName)->GetColor(), item.normalColor);

    // A game between two other clubs, first unplayed and then scored: the same record shows the
    // "vs" text until SetScore, and after it the neutral format without the role's side.
    DTOs::ClubScheduleItemDto others(1);
    others.SetScheduleDataNotPlay(true, Date(2024, 4, 2), ConfTeamEnum::BOS, ConfTeamEnum::LAD);
    item.SetData(0, MoreScheduleItemData(others));
    EXPECT_TRUE(item.lightImage->ActiveSelf());
    EXPECT_TRUE(item.odivTag->ActiveSelf()) << "out of region";
    EXPECT_TRUE(item.vSText->Object().ActiveSelf());
    EXPECT_FALSE(item.scoreText->Object().ActiveSelf());
    others.SetScore(1, 2);
    item.SetData(0, MoreScheduleItemData(others));
    EXPECT_EQ(item.scoreText->GetText(), Utility::SafeFormat(UIUtil::Local("schedule_score"), 1, 2));

    // The widget that just showed a game is bound to a title, so the game panel has to be switched
    // off as well as the date panel on, as when a list reuses its rows.
    item.SetData(0, MoreScheduleItemData::Title(Date(2024, 4, 2), 0));
    EXPECT_FALSE(item.vsPanel->ActiveSelf());
    EXPECT_TRUE(item.datePanel->ActiveSelf());
    EXPECT_EQ(item.dateText->GetText(), Utility::SafeFormat(UIUtil::Local("schedule_day"), Date(2024, 4, 2).ToShortString(), 0));
    EXPECT_EQ(NewErrors(), 0u);
}

TEST_F(MoreScheduleTest, WithoutASeasonStartInTheTimelineTheEmptyPanelShowsWithAnError) {
    // The seasons are in place here, so the empty panel can only come from the missing start date.
    StartLeague(ConfMatchEnum::MPB);
    Testing::UseConfigRows<ConfTimeline>({});
    // The count is taken again after the table has been emptied, so the one error expected below
    // comes from opening the panel. Open runs two frames, so an error repeated on each frame would
    // fail too.
    errors_ = Platform::EngineLog::ErrorCount();
    MoreScheduleUI& empty = Open();
    EXPECT_TRUE(empty.emptyPanel->ActiveSelf());
    EXPECT_FALSE(empty.toggleGroup2->ActiveSelf());
    EXPECT_EQ(NewErrors(), 1u);
}

// The club tab's schedule button opens the list, enabled as it ships.
TEST_F(MoreScheduleTest, TheClubTabsScheduleButtonOpensTheList) {
    ShowBar(EnumValue(PanelIndex::Club));
    ClubUI& tab = *controller_.GetPanel<ClubUI>();
    EXPECT_TRUE(tab.moreScheduleButton->interactable);
    // The event is raised directly on the button, which is why interactable is checked separately
    // above.
    tab.moreScheduleButton->onClick.Raise();
    engine_.Frame();
    EXPECT_TRUE(IsOpen("MoreScheduleUI"));
    Click("MoreScheduleUI/closeButton");
    for (int i = 0; i < 30; ++i)
        engine_.Frame();
    EXPECT_FALSE(IsOpen("MoreScheduleUI"));
}

}  // namespace
}  // namespace Pellagon::HubTests
