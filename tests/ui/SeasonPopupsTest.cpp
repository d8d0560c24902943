// The round's results and standings, the club standings row, the regular season's ends and the
// playoff round's results, shown on the shipped clubs and divisions.
#include "ShellTestFixture.h"

#include "../fakes/FoundationFakes.h"
#include "../fakes/ManagerFakes.h"
#include "career/GameLogic.h"
#include "career/popups/LPlayoffRoundResultUIProperties.h"
#include "career/popups/LRegularEndUIProperties.h"
#include "career/popups/LRegularRoundRankUIProperties.h"
#include "career/popups/LRegularRoundResultUIProperties.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "platform/ui/Canvas.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfMPBGroup.h"
#include "foundation/config/records/ConfMatch.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/startup/LoadManager.h"
#include "state/DataManager.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "ui/screens/ScreenTypes.h"
#include "ui/screens/flow/season/LPlayoffRoundResultUI.h"
#include "ui/screens/flow/season/LRegularEndCLBUI.h"
#include "ui/screens/flow/season/LRegularEndMPBUI.h"
#include "ui/screens/flow/season/LRegularEndMiPBUI.h"
#include "ui/screens/flow/season/LRegularRoundRankUI.h"
#include "ui/screens/flow/season/LRegularRoundResultUI.h"
#include "ui/screens/flow/season/rows/ClubRankItem.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/PopPanelProperties.h"

namespace Pellagon::Testing {
namespace {

namespace fs = std::filesystem;
using T = ConfTeamEnum;
// Division ids kept as plain ints, since the records take them that way and the rows' division
// fields are compared with them; Game casts them to the enum.
constexpr int AL = 100301, NL = 100302, CLBEast = 100101;

// The places the standings record, and the one they report as recorded before.
class RankBook : public FakeClubManager {
public:
    // Tests set this before opening a screen to stage an earlier rank; 0 stands for none. Each
    // update overwrites it, so a later read returns the new rank and not the staged one.
    int recorded = 0;
    // Keeps the updates in order, so a test can check how often a rank was written as well as its
    // value.
    std::vector<int> writes;
    void UpdateMyRegularLeagueRank(int rank) override {
        writes.push_back(rank);
        recorded = rank;
    }
    int GetMyRegularLeagueRank() override { return recorded; }
};

// Builds a game with its score, away side first in both pairs of arguments. The division is the
// one the game is listed under and is set apart from the clubs' own, which lets a test build a
// game across divisions.
DTOs::ClubScheduleItemDto Game(T away, T home, int awayScore, int homeScore, int division) {
    DTOs::ClubScheduleItemDto game(1003101);
    game.SetScheduleDataNotPlay(false, Date(2030, 6, 1), away, home);
    game.SetScore(awayScore, homeScore);
    game.SetDivision(static_cast<ConfDivisionEnum>(division));
    return game;
}

class SeasonPopupsTest : public ShellTest {
public:
    // The members are initialised before this body runs, so the controller and the resource folder
    // already exist here. The folder has to be set before the tables load, and the screen types
    // are registered before a test opens a screen by name.
    SeasonPopupsTest() {
        Platform::AppPaths::SetResourcesDir(resources);
        // Drops templates cached by earlier tests, which came from another resource folder.
        Platform::UI::UITemplates::ClearCache();
        // Text keys are ignored during these tests. The call returns the previous handler, which
        // the destructor puts back.
        textKeys = Platform::UI::UITemplates::SetTextKeyHandler([](GameObject&, const std::string&) {});
        auto& config = ConfigManger::Instance();
        config.LoadTable<ConfTeam>("ConfTeam");
        config.LoadTable<ConfDivision>("ConfDivision");
        config.LoadTable<ConfMPBGroup>("ConfMPBGroup");
        config.LoadTable<ConfMatch>("ConfMatch");
        summary->roleId = 7;
        summary->clubId = EnumValue(T::NYY);
        // The manager shares this summary with the fixture, so a test can change summary->clubId
        // later and the screens see it without a second AddRoleData.
        Data::DataManager::Instance().AddRoleData(summary, std::make_shared<Data::RoleData>());
        GameLogic::Substitute<IClubManager>(ranks);
        RegisterScreenTypes();
        engine.ActiveScene().CreateObject("start").AddComponent<LoadManager>().SetEnabled(false);
        controller.defaultUISettings = UISettings::Load();
        engine.Frame();
    }
    // Undoes the process-wide changes so that the next test starts with neither this fake manager
    // nor these tables. The folder goes last, once the tables and data have been dropped.
    ~SeasonPopupsTest() override {
        GameLogic::Substitute<IClubManager>(nullptr);
        Data::DataManager::Destroy();
        ConfigManger::Destroy();
        Platform::UI::UITemplates::SetTextKeyHandler(std::move(textKeys));
        fs::remove_all(resources);
    }

    // Opens a screen by name with its record; a null record is allowed and stands for a screen
    // opened without data. The two frames let the panel open and its list lay out rows, which the
    // tests read straight afterwards.
    void Show(const std::string& screen, std::shared_ptr<const PopProperties> record) {
        controller.OpenPanel(screen, PopPanelProperties::Wrap(std::move(record)));
        engine.Frame();
        engine.Frame();
    }
    // An object that cannot be found counts as inactive, so the check also holds for a screen that
    // was never built. It looks at the parents too, unlike On, which reads the object's own flag.
    bool Active(const std::string& path) {
        GameObject* found = driver.Find(path);
        return found != nullptr && found->ActiveInHierarchy();
    }
    std::string TextAt(const std::string& path) { return driver.Find(path)->GetComponent<Platform::UI::Text>()->GetText(); }
    // ASSERT_TRUE returns from this helper only; the calling test records the failure and carries
    // on with its next line.
    void Click(const std::string& path) {
        auto click = driver.ClickOn(path);
        ASSERT_TRUE(click.done) << path << ": " << click.message;
        engine.Frame();
        engine.Frame();
    }
    // Fetches the component at the root of a visible row. Holders exist for rows inside the
    // viewport, so the index must be of a row scrolled into view. Fetch it again after the list is
    // rebuilt.
    template <class Item, class List>
    static Item& Row(List& list, int index) {
        auto* holder = list.VisibleHolder(index);
        EXPECT_NE(holder, nullptr) << index;
        return *holder->root->template GetComponent<Item>();
    }
    // Finds the screen object by the id registered for its type, so it has to be opened with Show
    // first.
    template <class Screen>
    Screen& Shown() {
        return *driver.Find(UIController::ScreenIdOf<Screen>())->template GetComponent<Screen>();
    }
    static bool On(GameObject* object) { return object->ActiveSelf(); }

    // The destructor deletes this folder, so it must never point at the shipped resources
    // themselves.
    fs::path resources = MergedResources("season");
    ScopedFill<FakeIcons> icons{FoundationPorts::Icons};
    Platform::UI::UITemplates::TextKeyHandler textKeys;
    std::shared_ptr<Data::RoleMiniData> summary = std::make_shared<Data::RoleMiniData>();
    std::shared_ptr<RankBook> ranks = std::make_shared<RankBook>();
    // The scene owns the component; this is a plain reference, valid as long as the base fixture's
    // engine lives.
    UIController& controller = engine.ActiveScene().CreateObject("ui").AddComponent<UIController>();
};

// The role's club is NYY, set by the fixture. The list is a title followed by the games of one
// division, so the NL tab has three rows: the title, SF at NYY and TEX at CIN.
TEST_F(SeasonPopupsTest, ResultsOpenOnTheDivisionHoldingTheRolesGameWithATitleFirstAndMarkOnlyTheVisitor) {
    // NYY (AL) hosts SF (NL): the game is listed under NL, the away club's division.
    auto record = std::make_shared<LRegularRoundResultUIProperties>(
        Date(2030, 6, 1), ConfMatchEnum::MPB,
        std::vector{Game(T::BAL, T::LAD, 2, 1, AL), Game(T::SF, T::NYY, 3, 4, NL), Game(T::TEX, T::CIN, 0, 0, NL)}, AL);
    // The record was built with AL, the club's own division. This value overrides it for the tab
    // to open on, because the role's game is listed under NL.
    record->MyMatchingDiv = NL;
    Show("LRegularRoundResultUI", record);
    auto& screen = Shown<LRegularRoundResultUI>();
    EXPECT_TRUE(On(screen.toggleGroup2));
    EXPECT_FALSE(On(screen.toggleGroup4));
    EXPECT_TRUE(screen.toggleList2[1]->IsOn());
    ASSERT_EQ(screen.listView->ItemsCount(), 3);
    using Item = LRegularRoundResultItem;
    Item& title = Row<Item>(*screen.listView, 0);
    EXPECT_TRUE(On(title.titlePanel));
    EXPECT_FALSE(On(title.dataPanel));
    // Row colours alternate by list index with the title counted: index 1 is dark and index 2
    // light. The role's game uses the "Mine" pair of backgrounds, the others the "Others" pair.
    Item& mine = Row<Item>(*screen.listView, 1);
    EXPECT_TRUE(On(mine.bgDarkImageMine));
    EXPECT_FALSE(On(mine.bgLightImageMine) || On(mine.bgDarkImageOthers) || On(mine.bgLightImageOthers));
    EXPECT_TRUE(On(mine.homeOdivImage));  // NYY plays outside its division
    EXPECT_FALSE(On(mine.awayOdivImage));
    // The name colour marks the role's club itself, not its whole game, so the opponent in the
    // same row keeps the normal colour.
    EXPECT_EQ(mine.homeNameText->GetColor(), mine.mineColor);
    EXPECT_EQ(mine.awayNameText->GetColor(), mine.normalColor);
    EXPECT_EQ(mine.homeScoreText->GetText(), "4");
    EXPECT_TRUE(On(Row<Item>(*screen.listView, 2).bgLightImageOthers));

    // The other tab lists its own games under its title; a tab already on does nothing.
    Click("LRegularRoundResultUI/toggleGroup2/tab1");
    ASSERT_EQ(screen.listView->ItemsCount(), 2);
    EXPECT_EQ(Row<Item>(*screen.listView, 1).data.Data->AwayTeamCode, T::BAL);
    EXPECT_EQ(Row<Item>(*screen.listView, 1).data.MatchDiv, AL);
    // Clicking the tab that is on must neither switch it off nor empty the list.
    Click("LRegularRoundResultUI/toggleGroup2/tab1");
    EXPECT_EQ(screen.listView->ItemsCount(), 2);
}

// CLB has four divisions, so the group of four tabs replaces the group of two, with East on its
// first tab. No games are passed, and the count of 1 is the title.
TEST_F(SeasonPopupsTest, AFourDivisionLeagueUsesFourTabsAndADivisionWithoutGamesShowsItsTitleOnly) {
    Show("LRegularRoundResultUI", std::make_shared<LRegularRoundResultUIProperties>(
                                      Date(2030, 6, 1), ConfMatchEnum::CLB, std::vector<DTOs::ClubScheduleItemDto>{}, CLBEast));
    auto& screen = Shown<LRegularRoundResultUI>();
    EXPECT_TRUE(On(screen.toggleGroup4));
    EXPECT_FALSE(On(screen.toggleGroup2));
    EXPECT_TRUE(screen.toggleList4[0]->IsOn());
    EXPECT_EQ(screen.listView->ItemsCount(), 1);
}

// AL West: NYY, BAL; AL East: PHI, BOS, OAS; nobody of AL Central.
std::vector<TeamRankData> MPBClubs() {
    // Wins come before losses. BAL is 3-0 (1.000), NYY 5-1 (.833), and PHI, BOS and OAS are each
    // at .500. SF is the one NL club and stays off the AL tab.
    return {TeamRankData(T::NYY, 5, 1), TeamRankData(T::PHI, 2, 2), TeamRankData(T::BAL, 3, 0),
            TeamRankData(T::BOS, 1, 1), TeamRankData(T::OAS, 4, 4), TeamRankData(T::SF, 9, 0)};
}

// Ranks and games behind restart in each group. AL Central has no clubs and so gets no title,
// which leaves two titles and five clubs, seven rows.
TEST_F(SeasonPopupsTest, MPBStandingsGoByGroupInOrderEachFromRankOneWithItsOwnLeader) {
    ranks->recorded = 0;
    Show("LRegularRoundRankUI", std::make_shared<LRegularRoundRankUIProperties>(Date(2030, 6, 1), ConfMatchEnum::MPB,
                                                                                MPBClubs(), AL));
    auto& screen = Shown<LRegularRoundRankUI>();
    struct Want {
        // Empty for a title row, which carries no club and has the rank 999.
        std::optional<T> club;
        int rank;
        std::string gb;
    };
    // Equal rates (PHI, BOS, OAS at .500) keep the record's order; BAL leads by rate with fewer
    // games, so NYY stands -0.5 behind.
    const std::vector<Want> want = {{std::nullopt, 999, ""}, {T::BAL, 1, "-"},   {T::NYY, 2, "-0.5"},
                                    {std::nullopt, 999, ""}, {T::PHI, 1, "-"},   {T::BOS, 2, "-"},
                                    {T::OAS, 3, "-"}};
    ASSERT_EQ(screen.listView->ItemsCount(), int(want.size()));
    for (int i = 0; i < int(want.size()); ++i) {
        const auto& row = screen.listView->listData[i];
        EXPECT_EQ(row.Data ? std::optional<T>(row.Data->TeamCode) : std::nullopt, want[i].club) << i;
        EXPECT_EQ(row.Rank, want[i].rank) << i;
        if (row.Data) {
            auto& item = Row<LRegularRoundRankItem>(*screen.listView, i);
            EXPECT_EQ(item.gBNumText->GetText(), want[i].gb) << i;
        }
    }
    EXPECT_EQ(screen.listView->listData[0].Title, "West");
    EXPECT_EQ(screen.listView->listData[3].Title, "East");
    // The rank stored is the place inside the group, 2 behind BAL, and opening the screen writes
    // it once.
    EXPECT_EQ(ranks->writes, std::vector<int>{2});
    auto& me = Row<LRegularRoundRankItem>(*screen.listView, 2);
    EXPECT_FALSE(On(me.upImage) || On(me.downImage));  // nothing recorded before this season's first
    EXPECT_EQ(me.winNumText->GetColor(), me.mineColor);
}

// The stored rank is 1 and NYY now stands second, so the down mark shows. Opening the screen
// overwrites the stored rank with 2; comparing against it again after a tab switch would find no
// change and lose the mark, so the comparison must keep the rank read at the opening.
TEST_F(SeasonPopupsTest, AWorseRankMarksTheClubAndATabSwitchWritesAgainKeepingTheMark) {
    ranks->recorded = 1;
    Show("LRegularRoundRankUI", std::make_shared<LRegularRoundRankUIProperties>(Date(2030, 6, 1), ConfMatchEnum::MPB,
                                                                                MPBClubs(), AL));
    auto& screen = Shown<LRegularRoundRankUI>();
    // Fetches the row on each call because switching tabs rebuilds the list.
    auto mark = [&] {
        auto& me = Row<LRegularRoundRankItem>(*screen.listView, 2);
        return std::pair{On(me.upImage), On(me.downImage)};
    };
    EXPECT_EQ(mark(), (std::pair{false, true}));
    Click("LRegularRoundRankUI/toggleGroup2/tab2");
    // The NL tab does not hold the role's club, so visiting it writes no rank. The second write
    // comes from the return to the AL tab.
    EXPECT_EQ(screen.listView->listData[1].Data->TeamCode, T::SF);
    Click("LRegularRoundRankUI/toggleGroup2/tab1");
    EXPECT_EQ(ranks->writes, (std::vector<int>{2, 2}));
    EXPECT_EQ(mark(), (std::pair{false, true}));
}

// The fifteen CLB East clubs, the role's club (115) with the given wins and no loss.
std::vector<TeamRankData> CLBEastClubs(int roleClubWins) {
    std::vector<TeamRankData> clubs;
    // Wins fall as losses rise: club 101 is 20-1 and club 114 is 7-14, so the ids are already in
    // standing order.
    for (int id = 101; id <= 114; ++id)
        clubs.emplace_back(static_cast<T>(id), 20 - (id - 101), id - 100);
    clubs.emplace_back(static_cast<T>(115), roleClubWins, 0);
    return clubs;
}

// With 0 wins the role's club comes last of fifteen; with 99 it leads. Together the two cases
// cover both ends of the scroll range.
TEST_F(SeasonPopupsTest, CLBStandingsScrollToTheRolesClubOrToTheTitleAboveItsLead) {
    summary->clubId = 115;
    for (const auto& [wins, leads] : {std::pair{0, false}, std::pair{99, true}}) {
        Show("LRegularRoundRankUI", std::make_shared<LRegularRoundRankUIProperties>(Date(2030, 6, 1), ConfMatchEnum::CLB,
                                                                                    CLBEastClubs(wins), CLBEast));
        auto& list = *Shown<LRegularRoundRankUI>().listView;
        // Fifteen clubs and one title.
        ASSERT_EQ(list.ItemsCount(), 16);
        // Scrolling to the leader's own row would push the title above it out of view, so the
        // offset has to be 0. The last club instead needs the largest offset, the content length
        // less the viewport length.
        if (leads)
            EXPECT_FLOAT_EQ(list.ScrollOffset(), 0) << "the leader's title row stays at the top";
        else
            EXPECT_FLOAT_EQ(list.ScrollOffset(), list.ContentLength() - list.ViewportLength());
        // Closes the screen so that the second case opens anew and works out its scroll position
        // from the start.
        controller.CloseAll();
        engine.Frame();
    }
}

// Club 9999 has no team row and club 101 belongs to another league. Each is left out with one
// error, and the remaining clubs still give the usual seven rows.
TEST_F(SeasonPopupsTest, StandingsLeaveOutClubsWithoutARowOrOutsideTheLeagueNamingThem) {
    const auto errors = Errors();
    auto clubs = MPBClubs();
    clubs.emplace_back(static_cast<T>(9999), 1, 1);
    clubs.emplace_back(static_cast<T>(101), 1, 1);  // a CLB club
    Show("LRegularRoundRankUI", std::make_shared<LRegularRoundRankUIProperties>(Date(2030, 6, 1), ConfMatchEnum::MPB,
                                                                                clubs, AL));
    EXPECT_EQ(Shown<LRegularRoundRankUI>().listView->ItemsCount(), 7);
    EXPECT_EQ(Errors(), errors + 2);
    EXPECT_TRUE(Logged({"ConfTeam", "9999"}));
    EXPECT_TRUE(Logged({"ConfDivision", "MPB"}));

    // A CLB division without clubs shows nothing, not even a title.
    Show("LRegularRoundRankUI", std::make_shared<LRegularRoundRankUIProperties>(Date(2030, 6, 1), ConfMatchEnum::CLB,
                                                                                std::vector<TeamRankData>{}, CLBEast));
    EXPECT_EQ(Shown<LRegularRoundRankUI>().listView->ItemsCount(), 0);
}

// The club standings row in a list of its own.
class ClubRankList : public SeasonListView<ClubRankItem, ClubRankItemData> {};

// Builds the list by hand on a bare canvas, without a screen around it. The row template has to be
// set before SetData, since the rows are made from it.
TEST_F(SeasonPopupsTest, TheClubRowColoursOnlyTheNameAndItsTitleCountsForParity) {
    // The list type exists in this test alone, so it is registered here before a node can carry
    // it.
    Platform::ComponentRegistry::Register<ClubRankList>("ClubRankList");
    GameObject& canvas = engine.ActiveScene().CreateObject("rows");
    canvas.AddComponent<Platform::UI::Canvas>();
    GameObject& node = canvas.AddChild("list");
    // A height of 600 holds all three rows (50 + 64 + 64 = 178), so each has a visible holder for
    // Row to read.
    Platform::UI::RectOf(node).SetSizeDelta({680, 600});
    auto row = Platform::UI::UITemplates::LoadRow(engine.ActiveScene(), "ClubRankItem", &node);
    ASSERT_TRUE(row.errors.empty()) << row.errors.front();
    auto& list = node.AddComponent<ClubRankList>();
    list.rowTemplate = row.root;
    // The club rows take the standing, the games behind and the rank in that order; the values are
    // passed in ready-made, not worked out by the list.
    list.SetData({ClubRankItemData("West"), ClubRankItemData(TeamRankData(T::BAL, 3, 0), 0, 1),
                  ClubRankItemData(TeamRankData(T::NYY, 5, 2), 0.5f, 2)});
    engine.Frame();
    ASSERT_EQ(list.ItemsCount(), 3);
    // Titles are lower than club rows, so the list has to ask for the size of each row.
    EXPECT_FLOAT_EQ(list.ItemSize(0), 50);
    EXPECT_FLOAT_EQ(list.ItemSize(1), 64);
    ClubRankItem& title = Row<ClubRankItem>(list, 0);
    EXPECT_TRUE(On(title.titlePanel) && !On(title.dataPanel));
    EXPECT_EQ(title.groupText->GetText(), "West");
    ClubRankItem& leader = Row<ClubRankItem>(list, 1);
    // The leader is the first club but has index 1, because the title takes index 0; that makes it
    // dark and the next club light.
    EXPECT_TRUE(On(leader.bgDarkImage) && !On(leader.bgLightImage));
    EXPECT_EQ(leader.gBNumText->GetText(), "-");
    // 3 wins out of 3 games, printed with three decimals.
    EXPECT_EQ(leader.pCTNumText->GetText(), "1.000");
    ClubRankItem& mine = Row<ClubRankItem>(list, 2);
    EXPECT_TRUE(On(mine.bgLightImage));
    EXPECT_EQ(mine.gBNumText->GetText(), "0.5");
    EXPECT_EQ(mine.teamNameText->GetColor(), mine.mineColor);
    // The win count keeps the same colour as the leader's, unlike the round's standings row, where
    // the role's club has its win count coloured too.
    EXPECT_EQ(mine.winNumText->GetColor(), leader.winNumText->GetColor());
    EXPECT_EQ(leader.teamNameText->GetColor(), leader.normalColor);
}

// East gives a title and its first four of ten clubs, West a title and its one club: 5 + 2 = 7
// rows. Divisions without clubs add no title.
TEST_F(SeasonPopupsTest, TheCLBEndShowsFourClubsOfEachDivisionWithClubsOnly) {
    // Ten East clubs and one West club (131, the role's); South and North have none.
    summary->clubId = 131;
    std::vector<TeamRankData> clubs;
    // The last two digits are the losses and are taken from 30 for the wins, so 101 is 29-1 and
    // 110 is 20-10, already in standing order.
    for (int id = 101; id <= 110; ++id)
        clubs.emplace_back(static_cast<T>(id), 30 - id % 100, id % 100);
    clubs.emplace_back(static_cast<T>(131), 10, 10);
    Show("LRegularEndCLBUI", std::make_shared<LRegularEndCLBUIProperties>(Date(2030, 9, 1), clubs));
    auto& screen = Shown<LRegularEndCLBUI>();
    const auto& rows = screen.rowList;
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].ConfDivisionEnum, CLBEast);
    EXPECT_EQ(rows[1].Data->TeamCode, static_cast<T>(101));
    // Index 4 is the fourth club, 104: ((29 - 26) + (4 - 1)) / 2 = 3.
    EXPECT_FLOAT_EQ(rows[4].GB, 3);  // 26-4 against 29-1
    EXPECT_TRUE(rows[5].IsTitle());
    EXPECT_EQ(rows[5].ConfDivisionEnum, ConfClubExtensions::Division(static_cast<T>(131)));
    EXPECT_EQ(screen.listView->ItemsCount(), 7);
}

// Clubs are ranked over the whole division here, not by group, so the AL order is BAL, NYY, PHI,
// BOS. OAS ties with PHI and BOS at .500 but comes after them in the record, and drops out as the
// fifth.
TEST_F(SeasonPopupsTest, TheMPBEndTitlesEveryDivisionAndSeedsItsFirstFour) {
    auto clubs = MPBClubs();
    Show("LRegularEndMPBUI", std::make_shared<LRegularEndMPBUIProperties>(Date(2030, 9, 1), clubs));
    auto& rows = Shown<LRegularEndMPBUI>().rowList;
    // The AL title, its four seeds, the NL title and SF.
    ASSERT_EQ(rows.size(), 1u + 4u + 1u + 1u);
    EXPECT_EQ(rows[0].ConfDivisionEnum, AL);
    std::vector<int> seeds;
    for (int i = 1; i <= 4; ++i)
        seeds.push_back(rows[std::size_t(i)].Seed);
    EXPECT_EQ(seeds, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(rows[1].Data->TeamCode, T::BAL);
    EXPECT_EQ(rows[5].ConfDivisionEnum, NL);
    EXPECT_EQ(rows[6].Data->TeamCode, T::SF);
}

class MiPBEndTest : public SeasonPopupsTest {
public:
    // MiPB's first division's clubs by wins, and its role club first among them.
    std::shared_ptr<LRegularEndMiPBUIProperties> Record(LRegularEndMiPBUIProperties::UIType type,
                                                        std::vector<T> qualifiers) {
        std::vector<TeamRankData> clubs;
        // Each club gets one win fewer than the one before, with the same 10 losses, so the
        // standings follow the order of the team table.
        int wins = 40;
        for (const auto& row : ConfigManger::Instance().GetTable<ConfTeam>()->GetList())
            if (row->MatchId == EnumValue(ConfMatchEnum::MiPB))
                clubs.emplace_back(static_cast<T>(row->Id), wins--, 10);
        // The role takes over the first club, and MyDivision below is that club's division, so the
        // screen opens on the division the qualifiers are picked from.
        summary->clubId = EnumValue(clubs.front().TeamCode);
        auto record = std::make_shared<LRegularEndMiPBUIProperties>(Date(2030, 7, 1), clubs, type);
        record->MyDivision = ConfClubExtensions::Division(clubs.front().TeamCode);
        record->AllPQTeamList = std::move(qualifiers);
        return record;
    }
    // Takes the first MiPB club's division and collects up to count clubs from it in table order.
    // The result is shorter if the division has fewer. The empty check comes before front(), which
    // has no element to return on the first match.
    std::vector<T> FirstOfDivision(int count) {
        std::vector<T> codes;
        for (const auto& row : ConfigManger::Instance().GetTable<ConfTeam>()->GetList())
            if (row->MatchId == EnumValue(ConfMatchEnum::MiPB) && int(codes.size()) < count &&
                (codes.empty() || ConfClubExtensions::Division(codes.front()) == row->Division))
                codes.push_back(static_cast<T>(row->Id));
        return codes;
    }
};

TEST_F(MiPBEndTest, EachHalfShowsItsTwoQualifiersAndMarksEveryQualifier) {
    using UIType = LRegularEndMiPBUIProperties::UIType;
    // The first half's winners are entries 0 and 1, the second half's entries 2 and 3.
    const std::vector<T> four = FirstOfDivision(4);
    for (UIType type : {UIType::First, UIType::Second}) {
        Show("LRegularEndMiPBUI", Record(type, four));
        auto& screen = Shown<LRegularEndMiPBUI>();
        EXPECT_TRUE(On(screen.winnerPanel));
        // For the second half the names start at index 2, so the panel shows four[2] and four[3].
        const std::size_t skip = type == UIType::Second ? 2 : 0;
        EXPECT_EQ(screen.teamNameText1->GetText(), ConfClubExtensions::ShortName(four[skip]));
        EXPECT_EQ(screen.teamNameText2->GetText(), ConfClubExtensions::ShortName(four[skip + 1]));
        EXPECT_EQ(On(&screen.winnerSecondTitleText->Object()), type == UIType::Second);
        const auto& rows = screen.listView->listData;
        // The marks in the list do not depend on the half: four clubs are marked in both rounds.
        // The loop starts at 1 to pass over the title.
        int marked = 0;
        for (int i = 1; i < rows.Count(); ++i)
            marked += rows[i].IsPQ ? 1 : 0;
        EXPECT_EQ(marked, 4);
        // A negative top offset moves the list's upper edge down, which leaves room for the winner
        // panel above it.
        EXPECT_FLOAT_EQ(Platform::UI::RectOf(screen.listView->Object()).OffsetMax().y, -LRegularEndMiPBUI::WinnerInset);
        controller.CloseAll();
        engine.Frame();
    }
}

// The second half needs entries 2 and 3, but two qualifiers fill just 0 and 1. The panel is then
// hidden, the list uses the inset meant for no winners, and the log names the screen and the half.
TEST_F(MiPBEndTest, MissingQualifiersHideTheWinnersAndATabSwitchRebuildsThem) {
    using UIType = LRegularEndMiPBUIProperties::UIType;
    Show("LRegularEndMiPBUI", Record(UIType::Second, FirstOfDivision(2)));
    auto& screen = Shown<LRegularEndMiPBUI>();
    EXPECT_FALSE(On(screen.winnerPanel));
    EXPECT_FLOAT_EQ(Platform::UI::RectOf(screen.listView->Object()).OffsetMax().y, -LRegularEndMiPBUI::NoWinnerInset);
    EXPECT_TRUE(Logged({"LRegularEndMiPBUI", "Second"}));

    Click("LRegularEndMiPBUI/toggleGroup2/tab2");
    EXPECT_TRUE(screen.toggleList2[1]->IsOn());
    ASSERT_GT(screen.listView->ItemsCount(), 1);
    // Index 1 is the first club below the title; its division must differ from the one the screen
    // opened on, which proves the rows were rebuilt.
    EXPECT_NE(ConfClubExtensions::Division(screen.listView->listData[1].Data->TeamCode),
              ConfClubExtensions::Division(FirstOfDivision(1).front()));
    // The role's club is not on this tab, so the list begins at its top.
    EXPECT_FLOAT_EQ(screen.listView->ScrollOffset(), 0);
}

// Runs the round once on each side of the limit: eight pairs use rows 110 high with DataPanel8,
// four pairs use rows 220 high with DataPanel4.
TEST_F(SeasonPopupsTest, PlayoffResultsTakeTheCompactPanelFromEightPairsAndGroupByFirstAppearance) {
    for (int pairs : {8, 4}) {
        std::vector<DTOs::ClubScheduleItemDto> games;
        // Pair i is club 302 + 2i at club 303 + 2i. Pair 1 (304 at 305) gets division -1, a game
        // across divisions, while the rest are AL.
        for (int i = 0; i < pairs; ++i)
            games.push_back(Game(static_cast<T>(302 + 2 * i), static_cast<T>(303 + 2 * i), i, 1, i == 1 ? -1 : AL));
        Show("LPlayoffRoundResultUI",
             std::make_shared<LPlayoffRoundResultUIProperties>(Date(2030, 10, 1), ConfMatchEnum::MPB, games));
        auto& list = *Shown<LPlayoffRoundResultUI>().listView;
        // One row more than there are pairs, although the games fall into two groups.
        ASSERT_EQ(list.ItemsCount(), pairs + 1);
        EXPECT_FLOAT_EQ(list.ItemSize(1), pairs == 8 ? 110 : 220);
        // The cross-division pair (second in the round) comes after the AL pairs.
        EXPECT_EQ(list.listData[pairs].Data->AwayTeamCode, static_cast<T>(304));
        auto& first = Row<LPlayoffRoundResultItem>(list, 1);
        EXPECT_EQ(On(&first.DataPanel8->Object()), pairs == 8);
        EXPECT_EQ(On(&first.DataPanel4->Object()), pairs == 4);
        controller.CloseAll();
        engine.Frame();
    }
}

// A screen opened without data must step the chain by itself, since it hides and leaves no button
// to press; otherwise the season would wait on it for good.
TEST_F(SeasonPopupsTest, EachScreenWithoutItsRecordHidesAndItsNextButtonMovesTheChainOnce) {
    for (const char* screen : {"LRegularRoundResultUI", "LRegularRoundRankUI", "LRegularEndCLBUI", "LRegularEndMiPBUI",
                               "LRegularEndMPBUI", "LPlayoffRoundResultUI"}) {
        // Read anew for each screen, so a wrong count is reported against the screen that caused
        // it.
        const int steps = chain_->steps;
        Show(screen, nullptr);
        EXPECT_FALSE(Active(screen)) << screen;
        EXPECT_EQ(chain_->steps, steps + 1) << screen;
    }
    Show("LRegularEndMPBUI", std::make_shared<LRegularEndMPBUIProperties>(Date(2030, 9, 1), MPBClubs()));
    // Read after the screen has opened with a valid record, so the difference comes from the
    // button alone.
    const int steps = chain_->steps;
    auto& button = *Shown<LRegularEndMPBUI>().fullScreenNextBtn;
    button.onClick.Raise();
    // Raised again with no frame in between, so the guard against a second step has to take effect
    // at once, not on the next frame.
    button.onClick.Raise();
    EXPECT_EQ(chain_->steps, steps + 1);
}

}  // namespace
}  // namespace Pellagon::Testing
