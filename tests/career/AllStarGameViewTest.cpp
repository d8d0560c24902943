// The All-Star game's view data: line-ups, scorers, defences and the MVP card from the game's result.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "career/popups/AllStarGameView.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfEventType.h"
#include "foundation/config/records/ConfPlayer.h"
#include "platform/EngineLog.h"
#include "state/rules/RulesFixture.h"

namespace Pellagon {
namespace {

using Testing::UseConfigRows;
using Cell = DTOs::AllStarUIScreen2PlayerItemDto;
using Sim::Position;

// AL: the role (7, a CF of NYY) first, then hitters 101..111 (positions C to DH, C to SS again)
// and pitchers 121..123. NL: hitters 201..209 without a catcher, two of them LF, and pitchers
// 221, 222.
class AllStarGameViewTest : public Testing::RoleRulesTest {
protected:
    // The config rows go in before any test body runs, because Empty looks up event 1 through
    // ConfigManger and the view resolves ids to ConfPlayer rows.
    void SetUp() override {
        RoleRulesTest::SetUp();
        summary_->name = "Kai";
        summary_->position = EnumValue(Position::CF);
        // Index i becomes id 101 + i, so 101 is the C, 109 the DH, and 110 and 111 repeat C and
        // 1B. With the role also at CF, that position is doubled too (7 and 107).
        const char* al[] = {"C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH", "C", "1B"};
        for (int i = 0; i < 11; ++i)
            Add(101 + i, "NYY", al[i]);
        // Ids 205 and 208 are the two left fielders and 209 is the DH; the defence test relies on
        // these ids.
        const char* nl[] = {"1B", "2B", "SS", "3B", "LF", "CF", "RF", "LF", "DH"};
        for (int i = 0; i < 9; ++i)
            Add(201 + i, "LAD", nl[i]);
        Add(121, "NYY", "SP");
        Add(122, "BOS", "RP");
        Add(123, "BOS", "P");
        Add(221, "LAD", "SP");
        Add(222, "SF", "RP");
        // The code XX names no position. Result leaves this id out, so just the test that lists
        // 300 itself meets the row.
        Add(300, "SF", "XX");
        UseConfigRows<ConfPlayer>(players_);
        ConfEventType type;
        type.Id = EnumValue(ConfEventTypeEnum::AllStarBattle);
        UseConfigRows<ConfEventType>({type});
        ConfEvent event;
        event.Id = 1;
        event.EventTypeId = type.Id;
        UseConfigRows<ConfEvent>({event});
    }
    // Gives a result tied to event 1 with no players yet; a caller has to set the player lists and
    // the MVP id itself.
    static AllStarResult Empty() { return AllStarResult(ConfigManger::Instance().GetEventById(1)); }
    // Rows are only collected here. They reach the config when SetUp passes players_ to
    // UseConfigRows, so an Add after that has no effect on the lookups.
    void Add(int id, const char* team, const char* pos) {
        ConfPlayer row;
        row.Id = id;
        row.TeamCode = team;
        row.Pos = pos;
        row.Name = "P" + std::to_string(id);
        players_.push_back(row);
    }
    // AL gets 15 ids with the role in front, NL gets 11. The MVP defaults to 101 of AL whichever
    // side wins, since the score and the MVP are set independently.
    AllStarResult Result(int alRuns, int nlRuns, int mvp = 101) {
        AllStarResult result = Empty();
        std::vector<int> al{7};
        for (int id = 101; id <= 111; ++id)
            al.push_back(id);
        al.insert(al.end(), {121, 122, 123});
        std::vector<int> nl;
        for (int id = 201; id <= 209; ++id)
            nl.push_back(id);
        nl.insert(nl.end(), {221, 222});
        result.SetPlayerList(al, nl, {alRuns, nlRuns});
        result.SetMvpPlayerId(mvp);
        return result;
    }
    static std::vector<std::string> Names(const std::vector<Cell>& cells) {
        std::vector<std::string> names;
        for (const Cell& cell : cells)
            names.push_back(cell.Name);
        return names;
    }
    // IsSelect is the mark a hitter's cell carries when it accounts for a run, so this count
    // should equal the runs of the side at bat.
    static int Scorers(const std::vector<Cell>& cells) {
        return static_cast<int>(std::count_if(cells.begin(), cells.end(), [](const Cell& c) { return c.IsSelect; }));
    }
    // Returns a pointer into the caller's vector, valid only while that vector lives, or nullptr
    // when no cell has the name. Names are unique in the fixture, so the first match is the only
    // one.
    static const Cell* Named(const std::vector<Cell>& cells, const std::string& name) {
        auto found = std::find_if(cells.begin(), cells.end(), [&](const Cell& c) { return c.Name == name; });
        return found == cells.end() ? nullptr : &*found;
    }

    std::vector<ConfPlayer> players_;
};

TEST_F(AllStarGameViewTest, EachFaceOffMarksExactlyItsSidesRunsAmongItsHitters) {
    struct Case {
        int al, nl;
        bool winAL;
    };
    // The scores cover a win for each side and the six-run case. Both sides have more than six
    // hitters, so each run can be given to a hitter of its own.
    for (const Case& c : {Case{2, 5, false}, Case{3, 1, true}, Case{6, 1, true}, Case{1, 6, false}}) {
        const DTOs::AllStarUIDto view = AllStarGameView::Build(Result(c.al, c.nl));
        ASSERT_EQ(view.Screen2OneFightDtoList().size(), 2u);
        const auto& first = view.Screen2OneFightDtoList()[0];
        const auto& second = view.Screen2OneFightDtoList()[1];
        EXPECT_TRUE(first.Screen2TeamItemDtoAL.IsOffense && !first.Screen2TeamItemDtoNL.IsOffense);
        EXPECT_TRUE(!second.Screen2TeamItemDtoAL.IsOffense && second.Screen2TeamItemDtoNL.IsOffense);
        EXPECT_EQ(Scorers(first.Screen2PlayerItemDtoListAL), c.al) << c.al << "-" << c.nl;
        EXPECT_EQ(Scorers(second.Screen2PlayerItemDtoListNL), c.nl) << c.al << "-" << c.nl;
        // A fielding side has no scorers. Neither count can be negative, so a sum of 0 proves both
        // are 0.
        EXPECT_EQ(Scorers(first.Screen2PlayerItemDtoListNL) + Scorers(second.Screen2PlayerItemDtoListAL), 0);
        EXPECT_EQ(view.Screen3TeamItemDtoAL->Score, c.al);
        EXPECT_EQ(view.Screen3TeamItemDtoNL->Score, c.nl);
        EXPECT_EQ(view.FlyItemDto->IsWinAL, c.winAL);
    }
}

TEST_F(AllStarGameViewTest, ALineUpTakesTenHittersInRosterOrderAndNoPitcher) {
    const DTOs::AllStarUIDto view = AllStarGameView::Build(Result(2, 1));
    // AL offers twelve hitters, the role and 101 to 111. Ten places are filled from the front, so
    // P110 and P111 drop out along with the three pitchers.
    const std::vector<Cell>& lineUp = view.Screen2OneFightDtoList()[0].Screen2PlayerItemDtoListAL;
    EXPECT_EQ(Names(lineUp), (std::vector<std::string>{"Kai", "P101", "P102", "P103", "P104", "P105", "P106", "P107",
                                                       "P108", "P109"}));
    for (std::size_t i = 0; i < lineUp.size(); ++i) {
        EXPECT_TRUE(lineUp[i].IsOffense);
        // OffenseIndex counts from 1: the role at index 0 has 1 and P109 has 10.
        EXPECT_EQ(lineUp[i].OffenseIndex, static_cast<int>(i) + 1);
        EXPECT_FALSE(Sim::IsPitchingPosition(lineUp[i].DefensePosition));
    }
    EXPECT_TRUE(lineUp[0].IsUser);
    EXPECT_EQ(lineUp[0].ConfTeamEnum, ConfTeamEnum::NYY);
    // A second build draws new scorers but bats the same order.
    const DTOs::AllStarUIDto again = AllStarGameView::Build(Result(2, 1));
    EXPECT_EQ(Names(again.Screen2OneFightDtoList()[0].Screen2PlayerItemDtoListAL), Names(lineUp));
}

TEST_F(AllStarGameViewTest, ADefenceFieldsTheFirstOfEachPositionAfterTheShuffle) {
    // The order of fielders is random, so a single build could pass by luck; five builds give
    // either left fielder a chance to come first.
    for (int build = 0; build < 5; ++build) {
        const DTOs::AllStarUIDto view = AllStarGameView::Build(Result(2, 1));
        const auto& first = view.Screen2OneFightDtoList()[0];
        const auto& second = view.Screen2OneFightDtoList()[1];
        // NL has no catcher; its defence of face-off 0 left its roster in the order it bats next.
        const std::vector<Cell>& nlDefence = first.Screen2PlayerItemDtoListNL;
        // Eight is seven fielding positions, counting LF once and without C and DH, plus one of
        // the two pitchers.
        EXPECT_EQ(nlDefence.size(), 8u);
        EXPECT_EQ(Named(nlDefence, "P209"), nullptr) << "a designated hitter never fields";
        const std::vector<Cell>& nlLineUp = second.Screen2PlayerItemDtoListNL;
        auto firstLF = std::find_if(nlLineUp.begin(), nlLineUp.end(),
                                    [](const Cell& c) { return c.DefensePosition == Position::LF; });
        ASSERT_NE(firstLF, nlLineUp.end());
        ASSERT_NE(Named(nlDefence, firstLF->Name), nullptr) << "the first left fielder in shuffled order";
        // The left fielder who comes later in the shuffled order must be missing: if P205 leads,
        // P208 does not field, and the other way round.
        EXPECT_EQ(Named(nlDefence, firstLF->Name == "P205" ? "P208" : "P205"), nullptr);
        // AL fields nine, one pitcher among its three.
        const std::vector<Cell>& alDefence = second.Screen2PlayerItemDtoListAL;
        // Nine is the eight fielding positions, with the doubled C, 1B and CF filled once each,
        // plus one pitcher.
        ASSERT_EQ(alDefence.size(), 9u);
        EXPECT_EQ(std::count_if(alDefence.begin(), alDefence.end(),
                                [](const Cell& c) { return Sim::IsPitchingPosition(c.DefensePosition); }),
                  1);
        for (std::size_t i = 0; i < alDefence.size(); ++i)
            EXPECT_TRUE(!alDefence[i].IsOffense && alDefence[i].OffenseIndex == static_cast<int>(i) + 1);
        // The role bats in face-off 0 and, as its own cell, may field in face-off 1.
        if (const Cell* role = Named(alDefence, "Kai")) {
            EXPECT_FALSE(role->IsOffense);
        }
        // The batting cell must stay on offence even when the role also fields, which fails if
        // both face-offs share one cell. The lookup finds the role because it leads the AL roster.
        EXPECT_TRUE(Named(first.Screen2PlayerItemDtoListAL, "Kai")->IsOffense);
    }
}

TEST_F(AllStarGameViewTest, ASideWithFewerHittersThanRunsHasEveryHitterScore) {
    AllStarResult result = Empty();
    // AL has two hitters and a pitcher for 4 runs, while NL has five hitters for 2 runs and so
    // gives no cause for a warning.
    result.SetPlayerList({101, 102, 121}, {201, 202, 203, 204, 205}, {4, 2});
    result.SetMvpPlayerId(101);
    // The counts are taken before Build and compared as differences, so messages logged earlier do
    // not matter.
    const auto warnings = Platform::EngineLog::WarningCount();
    const auto errors = Platform::EngineLog::ErrorCount();
    const DTOs::AllStarUIDto view = AllStarGameView::Build(result);
    EXPECT_EQ(Scorers(view.Screen2OneFightDtoList()[0].Screen2PlayerItemDtoListAL), 2);
    // The shown score stays 4 although only two hitters could be marked; the marks never change
    // the result.
    EXPECT_EQ(view.Screen3TeamItemDtoAL->Score, 4);
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors);
    EXPECT_EQ(Platform::EngineLog::WarningCount(), warnings + 1);
    const auto lines = Platform::EngineLog::RecentLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("AL line-up has 2 hitters for 4 runs") != std::string::npos;
    }));
}

TEST_F(AllStarGameViewTest, IdsWithoutARowOrWithAnUnreadablePositionAreLeftOutAndLogged) {
    AllStarResult result = Empty();
    // 999 has no row and 300 has the position XX. They stand between two good ids to show that 102
    // after them is still reached.
    result.SetPlayerList({101, 999, 300, 102}, {201}, {1, 1});
    result.SetMvpPlayerId(0);
    const auto errors = Platform::EngineLog::ErrorCount();
    const DTOs::AllStarUIDto view = AllStarGameView::Build(result);
    EXPECT_EQ(Names(view.Screen2OneFightDtoList()[0].Screen2PlayerItemDtoListAL),
              (std::vector<std::string>{"P101", "P102"}));
    // One error each for 999 and 300. The MVP id 0 must not add a third.
    EXPECT_EQ(Platform::EngineLog::ErrorCount(), errors + 2);
    const auto lines = Platform::EngineLog::RecentLines();
    // Both fragments have to be in the same line, so two unrelated messages cannot satisfy the
    // check together.
    auto logged = [&](const std::string& a, const std::string& b) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(a) != std::string::npos && line.find(b) != std::string::npos;
        });
    };
    EXPECT_TRUE(logged("ConfPlayer", "999"));
    EXPECT_TRUE(logged("ConfPlayer row 300", "XX"));
    // An MVP without a row (an empty side's 0) gives a card of nobody, with a warning only.
    EXPECT_FALSE(logged("AllStarUIProperties: All-Star id 0", "ConfPlayer"));
    EXPECT_TRUE(logged("MVP id 0", "nobody"));
    EXPECT_EQ(view.FlyItemDto->MvpTeam, ConfTeamEnum::NONE);
    // The card still shows some text in place of a name, so the popup never has a blank there.
    EXPECT_FALSE(view.FlyItemDto->MvpPlayerName.empty());
    EXPECT_FALSE(view.FlyItemDto->IsMeMvp);
}

TEST_F(AllStarGameViewTest, TheMvpCardNamesTheRoleOrItsRow) {
    // NL wins 4 to 1 here, yet the MVP is the role from AL: the card follows the MVP id and not
    // the winning side. Id 7 has no ConfPlayer row, so the name, club and position come from the
    // role's own summary.
    const DTOs::AllStarUIDto role = AllStarGameView::Build(Result(1, 4, 7));
    EXPECT_EQ(std::make_tuple(role.FlyItemDto->MvpPlayerName, role.FlyItemDto->MvpTeam, role.FlyItemDto->IsMeMvp,
                              role.FlyItemDto->MvpPlayerPosition),
              std::make_tuple(std::string("Kai"), ConfTeamEnum::NYY, true, Position::CF));
    const DTOs::AllStarUIDto other = AllStarGameView::Build(Result(1, 4, 222));
    EXPECT_EQ(std::make_tuple(other.FlyItemDto->MvpPlayerName, other.FlyItemDto->MvpTeam, other.FlyItemDto->IsMeMvp,
                              other.FlyItemDto->MvpPlayerPosition),
              std::make_tuple(std::string("P222"), ConfTeamEnum::SF, false, Position::RP));
}

}  // namespace
}  // namespace Pellagon
