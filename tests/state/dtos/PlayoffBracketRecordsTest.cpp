/*
 * Checks how the playoff brackets of three leagues are built from their rounds, and what a cell
 * reports after it is filled. Init receives the rounds as optional lists: none produces a full set
 * of empty cells, while a given list is used as it is, even when empty. The final round then
 * decides the champion in one bracket and whether the middle shows a score in another. Team names
 * come from the shared configuration, which the test that reads them fills and destroys.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/config/records/ConfTeam.h"
#include "state/StateTestSupport.h"
#include "state/dtos/CLBPlayoffSpiderUIDto.h"
#include "state/dtos/MPBPlayoffSpiderUIDto.h"
#include "state/dtos/MiPBPlayoffSpiderUIDto.h"

namespace Pellagon {
namespace {

using DTOs::CLBPlayoffSpiderUIDto;
using DTOs::CLBPlayoffSpiderUIPlayerItemDto;
using DTOs::MPBPlayoffSpiderUIDto;

// A cell is empty when it has no team and its score is -1; a score of 0 would be a real one. The
// result is also true for a list without cells, so the callers' size checks matter.
template <class Cells>
bool AllEmpty(const Cells& cells) {
    return std::all_of(cells.begin(), cells.end(),
                       [](const auto& cell) { return !cell.HasTeamData() && cell.TeamScore() == -1; });
}

TEST(PlayoffBracketTest, RoundsGivenAsNoneAreTheLeaguesFullEmptyBracket) {
    CLBPlayoffSpiderUIDto clb;
    clb.Init("2030", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(clb.Year, "2030");
    // Rounds r1 to r4 halve from 16 cells to 2, since each pair sends one club on.
    const std::pair<const CLBPlayoffSpiderUIDto::Cells*, std::size_t> lowest[] = {
        {&clb.r1Datas, 16}, {&clb.r2Datas, 8},     {&clb.r3Datas, 4}, {&clb.r4Datas, 2},
        {&clb.loser1Datas, 2}, {&clb.loser2Datas, 2}, {&clb.r6Datas, 2}};
    for (const auto& [cells, size] : lowest) {
        EXPECT_EQ(cells->size(), size);
        EXPECT_TRUE(AllEmpty(*cells));
    }
    EXPECT_FALSE(clb.isFinal);
    EXPECT_FALSE(clb.finalData.HasTeamData());
    EXPECT_FALSE(clb.NeedTeamShowAnimUI);

    DTOs::MiPBPlayoffSpiderUIDto mipb;
    mipb.Init("2030", std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(std::make_tuple(mipb.r1Datas.size(), mipb.r2Datas.size(), mipb.r3Datas.size()),
              std::make_tuple(8u, 4u, 2u));
    EXPECT_TRUE(AllEmpty(mipb.r1Datas));

    MPBPlayoffSpiderUIDto mpb;
    mpb.Init("2030", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    const std::pair<const MPBPlayoffSpiderUIDto::Groups*, std::size_t> top[] = {
        {&mpb.l1groups, 2}, {&mpb.l2groups, 2}, {&mpb.l3groups, 1}, {&mpb.r1groups, 2},
        {&mpb.r2groups, 2}, {&mpb.r3groups, 1}, {&mpb.m1groups, 1}};
    for (const auto& [groups, size] : top) {
        // Stops here on a wrong size, as the loop below would pass without checking anything if
        // there were no groups.
        ASSERT_EQ(groups->size(), size);
        for (const auto& group : *groups) {
            EXPECT_FALSE(group.leftData.HasTeamData() || group.rightData.HasTeamData());
            EXPECT_EQ(std::make_tuple(group.leftData.TeamScore(), group.leftData.Seed()), std::make_tuple(-1, 1));
        }
    }
}

// `won` may be none, which stands for a side whose result has not been given.
CLBPlayoffSpiderUIPlayerItemDto Side(ConfTeamEnum team, bool mine, int score, std::optional<bool> won, bool ended) {
    CLBPlayoffSpiderUIPlayerItemDto cell;
    cell.SetData(mine, team, score, won, ended);
    return cell;
}

TEST(PlayoffBracketTest, TheChampionIsACopyOfTheFirstFinalCellThatEndedAndWon) {
    CLBPlayoffSpiderUIDto clb;
    // The first cell has ended but lost, 2 to 4, so the search must pass over it and take the
    // second.
    clb.Init("2030", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
             CLBPlayoffSpiderUIDto::Cells{Side(ConfTeamEnum::A_ABQ, false, 2, false, true),
                                          Side(ConfTeamEnum::A_BUF, true, 4, true, true)});
    EXPECT_TRUE(clb.isFinal);
    EXPECT_TRUE(clb.NeedTeamShowAnimUI);
    const auto& champion = clb.finalData;
    EXPECT_EQ(std::make_tuple(champion.HasTeamData(), champion.IsMyTeam(), champion.TeamCode(), champion.TeamScore()),
              std::make_tuple(true, true, ConfTeamEnum::A_BUF, 4));
    // The source cell had both flags set. The champion takes over the team, the own-team mark and
    // the score, but not the result.
    EXPECT_EQ(std::make_tuple(champion.IsWin(), champion.IsEnd()), std::make_tuple(false, false));
    EXPECT_EQ(std::make_tuple(champion.NeedTeamShowAnim(), champion.NeedChangeGrayAnim(), champion.NeedScoreChangeAnim()),
              std::make_tuple(true, false, false));

    // The leading side is marked as won at 3 to 2, but its series has not ended, so there is no
    // champion yet.
    CLBPlayoffSpiderUIDto running;
    running.Init("2030", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                 CLBPlayoffSpiderUIDto::Cells{Side(ConfTeamEnum::A_ABQ, false, 3, true, false),
                                              Side(ConfTeamEnum::A_BUF, false, 2, std::nullopt, false)});
    EXPECT_FALSE(running.isFinal);
    EXPECT_FALSE(running.NeedTeamShowAnimUI);
    EXPECT_FALSE(running.finalData.HasTeamData());
    EXPECT_FALSE(running.r6Datas[1].IsWin()) << "a result never given reads false";
}

TEST(PlayoffBracketTest, TeamCodeZeroIsNoTeamOnlyOnTheTopLeaguesCells) {
    ConfTeam abq;
    abq.Id = EnumValue(ConfTeamEnum::A_ABQ);
    abq.ShortName = "ABQ";
    Testing::UseConfigRows<ConfTeam>({abq});
    CLBPlayoffSpiderUIPlayerItemDto lowest;
    lowest.SetData(false, ConfTeamEnum::A_ABQ, 1, true, false);
    EXPECT_EQ(lowest.TeamName(), "ABQ");
    // On this league's cell NONE still counts as team data; what changes is the name, which falls
    // back to the text for no team.
    lowest.SetData(false, ConfTeamEnum::NONE, std::nullopt, std::nullopt, false);
    EXPECT_TRUE(lowest.HasTeamData());
    EXPECT_EQ(lowest.TeamScore(), 1) << "a score not given keeps the old one";
    EXPECT_FALSE(lowest.IsWin()) << "a result given as none replaces the old one";
    EXPECT_EQ(lowest.TeamName(), StateTexts::DtoNoTeamName);
    ConfigManger::Destroy();

    DTOs::MPBPlayoffSpiderUIPlayerItemDto top;
    // This league's cell takes a seed before the score, so 2 is the seed and 1 the score.
    top.SetData(false, ConfTeamEnum::NYY, 2, 1, true, false);
    EXPECT_TRUE(top.HasTeamData());
    // The seed is replaced by 5, while the score of 1 stays because none was given.
    top.SetData(false, ConfTeamEnum::NONE, 5, std::nullopt, std::nullopt, false);
    EXPECT_FALSE(top.HasTeamData());
    EXPECT_EQ(std::make_tuple(top.Seed(), top.TeamScore(), top.IsWin()), std::make_tuple(5, 1, false));
}

TEST(PlayoffBracketTest, TheMiddleHasAScoreOnlyWhenAFinalSideScoredAboveZero) {
    auto withFinal = [](int left, int right) {
        MPBPlayoffSpiderUIDto mpb;
        // Init has to run first: given none, it creates the single middle group that the next
        // lines fill through index 0.
        mpb.Init("2030", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                 std::nullopt);
        mpb.m1groups[0].leftData.SetData(false, ConfTeamEnum::NYY, 1, left, std::nullopt, false);
        mpb.m1groups[0].rightData.SetData(false, ConfTeamEnum::BAL, 2, right, std::nullopt, false);
        return mpb.IsMidHasScore();
    };
    // Neither 0 nor the -1 of an empty cell counts as a score; one side above zero is enough.
    EXPECT_FALSE(withFinal(0, -1));
    EXPECT_FALSE(withFinal(0, 0));
    EXPECT_TRUE(withFinal(0, 1));

    MPBPlayoffSpiderUIDto noFinal;
    // An empty list is not the same as none: it leaves no middle group at all, and IsMidHasScore
    // must answer false without reading a first one.
    noFinal.Init("2030", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                 MPBPlayoffSpiderUIDto::Groups{});
    EXPECT_FALSE(noFinal.IsMidHasScore());
}

}  // namespace
}  // namespace Pellagon
