/*
 * Fills the result-view records through their setters, then reads fields and derived queries back.
 * The points table is checked for its order, schedule items for deriving winners from scores, and
 * the box score for copying the innings it is given. In the setter tests neighbouring arguments
 * differ, so two swapped values would fail a comparison. No configuration or loaded role is set up
 * here; the records work from their arguments alone.
 */
#include <gtest/gtest.h>

#include "state/dtos/CBCResultUIDto.h"
#include "state/dtos/MatchInfoDTO.h"
#include "state/dtos/SeasonEndPersonalUIDto.h"

namespace Pellagon {
namespace {

// Takes points before net runs, while SetData wants net before points, so the two change places in
// the call. Passing them straight through would sort the table by the wrong number.
DTOs::CBCResultUIPointItemDto Points(ConfTeamEnum team, int points, int net) {
    DTOs::CBCResultUIPointItemDto row;
    row.SetData(team, 0, 0, net, points, false);
    return row;
}

TEST(CBCResultUIDtoTest, PointsTableOrdersByPointsThenNetRunsKeepingStoredOrderOfTies) {
    DTOs::CBCResultUIDto dto;
    // BAL leads on 6 points despite net -2. Among the four rows on 3 points, LAD's net 4 comes
    // first, and NYY, ATL and AZ tie on both keys, so only a stable sort keeps them in stored
    // order.
    dto.SetData("2030",
                {Points(ConfTeamEnum::NYY, 3, 1), Points(ConfTeamEnum::BAL, 6, -2), Points(ConfTeamEnum::LAD, 3, 4),
                 Points(ConfTeamEnum::ATL, 3, 1), Points(ConfTeamEnum::AZ, 3, 1)},
                {}, std::nullopt, Date());
    std::vector<ConfTeamEnum> order;
    for (const auto& row : dto.CBCResultUIPointItemDtoList())
        order.push_back(row.ConfTeamEnum);
    EXPECT_EQ(order, (std::vector<ConfTeamEnum>{ConfTeamEnum::BAL, ConfTeamEnum::LAD, ConfTeamEnum::NYY,
                                                ConfTeamEnum::ATL, ConfTeamEnum::AZ}));

    auto first = dto.CBCResultUIPointItemDtoList();
    first[0].PointNum = -1;
    EXPECT_EQ(dto.CBCResultUIPointItemDtoList()[0].PointNum, 6) << "each read is a new list";
}

TEST(CBCResultUIDtoTest, WinnersAndPlayedDaysComeFromTheScores) {
    DTOs::CBCResultUIScheduleItemDto draw, played, unplayed;
    draw.SetData(true, ConfTeamEnum::NYY, 2, false, ConfTeamEnum::BAL, 2, true);
    // At 2-2 both queries are false, so a false IsAwayWin must not be read as a home win.
    EXPECT_FALSE(draw.IsAwayWin());
    EXPECT_FALSE(draw.IsHomeWin());
    played.SetData(true, ConfTeamEnum::NYY, 1, false, ConfTeamEnum::BAL, 4, true);
    EXPECT_TRUE(played.IsHomeWin());

    DTOs::CBCResultUIScheduleLineItemDto day;
    day.SetData(Date(2030, 3, 1), unplayed, unplayed);
    EXPECT_FALSE(day.HasScoreData());
    // The played item sits in the second slot, so looking at the first item alone would miss it.
    // An item that never had SetData called counts as having no score.
    day.SetData(Date(2030, 3, 1), unplayed, played);
    EXPECT_TRUE(day.HasScoreData());
}

TEST(MatchInfoDTOTest, ChainedSettersFillTheBoxScoreAndInningsAreCopied) {
    std::vector<DTOs::AwayHomeValue> innings{{1, 0, 2}, {2, 1, -1}};
    DTOs::MatchInfoDTO box(ConfMatchEnum::MPB, ConfTeamEnum::NYY, ConfTeamEnum::BAL);
    box.SetTeamScores(1, 2).SetInningsScore(innings).SetR(1, 2).SetH(5, 7).SetE(0, 1);
    innings.emplace_back(3, 4, 4);
    ASSERT_EQ(box.InningsScoreList.size(), 2u) << "the caller's later cell is not in the box score";
    EXPECT_EQ(box.InningsScoreList[1].Home, -1);
    EXPECT_EQ(std::make_tuple(box.AwayScore, box.HomeScore), std::make_tuple(1, 2));
    // SetH fills only the two sides, so Inning keeps its 0.
    EXPECT_EQ(std::make_tuple(box.H.Inning, box.H.Away, box.H.Home), std::make_tuple(0, 5, 7));
    EXPECT_EQ(std::make_tuple(box.E.Away, box.E.Home), std::make_tuple(0, 1));
}

TEST(SeasonEndPersonalUIDtoTest, SettersKeepTheirArgumentOrder) {
    DTOs::SeasonEndPersonalUIDto dto;
    EXPECT_EQ(dto.Year, StateTexts::DtoDefaultYear);
    dto.SetPeakTeams(Date(2030, 7, 4), ConfTeamEnum::NYY, ConfTeamEnum::BAL, 3, 8);
    EXPECT_EQ(std::make_tuple(dto.PeakAwayTeam, dto.PeakHomeTeam, dto.PeakAwayTeamScore, dto.PeakHomeTeamScore),
              std::make_tuple(ConfTeamEnum::NYY, ConfTeamEnum::BAL, 3, 8));
    dto.SetPeakPitcher(1, 1.5f, 9, 2, 4);
    EXPECT_EQ(std::make_tuple(dto.PeakPitcherER, dto.PeakPitcherSO, dto.PeakPitcherBB, dto.PeakPitcherH),
              std::make_tuple(1, 9, 2, 4));
    // Here 1.1f stands between the BB and H values, whereas SetPeakPitcher takes those two side by
    // side, so the argument order of one cannot be reused for the other.
    dto.SetPersonalPitcher(2.5f, 3, "120.1", 11, 6, 140, 30, 1.1f, 97);
    EXPECT_EQ(std::make_tuple(dto.PersonalPitcherIP, dto.PersonalPitcherWinCount, dto.PersonalPitcherLoseCount,
                              dto.PersonalPitcherSO, dto.PersonalPitcherBB, dto.PersonalPitcherH),
              std::make_tuple(std::string("120.1"), 11, 6, 140, 30, 97.f));
    dto.SetPersonalBatter(.310f, 4, 150, 25, 90, .390f, 12, 180);
    EXPECT_EQ(std::make_tuple(dto.PersonalBatterG, dto.PersonalBatterHR, dto.PersonalBatterRBI, dto.PersonalBatterSB,
                              dto.PersonalBatterH),
              std::make_tuple(150, 25, 90, 12, 180));
}

}  // namespace
}  // namespace Pellagon
