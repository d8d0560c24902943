// The All-Star screens' view records: defaults, setters in their argument order, independent copies.
#include <gtest/gtest.h>

#include <tuple>

#include "state/dtos/AllStarUIDto.h"
#include "state/dtos/AllStartPlayerUIDto.h"

namespace Pellagon {
namespace {

using namespace DTOs;

TEST(AllStarViewRecordsTest, ANewRecordHoldsItsDefaults) {
    AllStartPlayerUIDto roster;
    EXPECT_EQ(roster.Year, StateTexts::DtoDefaultYear);
    EXPECT_TRUE(roster.ALStarList().empty() && roster.NLStarList().empty());
    AllStarUIDto game;
    EXPECT_TRUE(game.Screen2OneFightDtoList().empty());
    EXPECT_FALSE(game.Screen3TeamItemDtoAL || game.Screen3TeamItemDtoNL || game.FlyItemDto);
}

TEST(AllStarViewRecordsTest, SettersStoreTheirArgumentsInOrder) {
    AllStartPlayerUIDto roster;
    roster.SetData("2031", {1, 2}, {3});
    EXPECT_EQ(std::make_tuple(roster.Year, roster.ALStarList(), roster.NLStarList()),
              std::make_tuple(std::string("2031"), std::vector<int>{1, 2}, std::vector<int>{3}));

    AllStarUIScreen2PlayerItemDto cell;
    cell.SetData("Ada", true, 4, Sim::Position::SS, true, true, ConfTeamEnum::BOS);
    EXPECT_EQ(std::make_tuple(cell.Name, cell.IsOffense, cell.OffenseIndex, cell.DefensePosition, cell.IsUser,
                              cell.IsSelect, cell.ConfTeamEnum),
              std::make_tuple(std::string("Ada"), true, 4, Sim::Position::SS, true, true, ConfTeamEnum::BOS));

    AllStarUIScreen3TeamItemDto al, nl;
    al.SetData(5);
    nl.SetData(3);
    AllStarUIFlyItemDto fly;
    fly.SetData(ConfTeamEnum::NYY, "Cole", Sim::Position::CF, false, true);
    AllStarUIDto game;
    game.SetDataScreen3(al, nl, fly);
    EXPECT_EQ(std::make_tuple(game.Screen3TeamItemDtoAL->Score, game.Screen3TeamItemDtoNL->Score), std::make_tuple(5, 3));
    EXPECT_EQ(std::make_tuple(game.FlyItemDto->MvpTeam, game.FlyItemDto->MvpPlayerName, game.FlyItemDto->MvpPlayerPosition,
                              game.FlyItemDto->IsMeMvp, game.FlyItemDto->IsWinAL),
              std::make_tuple(ConfTeamEnum::NYY, std::string("Cole"), Sim::Position::CF, false, true));
}

TEST(AllStarViewRecordsTest, ACopiedCellIsIndependentAndANewFaceOffClearsTheSelection) {
    AllStarUIScreen2PlayerItemDto cell;
    cell.SetData("Ada", Sim::Position::C, false, ConfTeamEnum::BOS);
    AllStarUIScreen2PlayerItemDto copy = cell.Copy();
    copy.Select();
    EXPECT_TRUE(copy.IsSelect);
    EXPECT_FALSE(cell.IsSelect);
    EXPECT_EQ(std::make_tuple(copy.Name, copy.DefensePosition, copy.ConfTeamEnum),
              std::make_tuple(std::string("Ada"), Sim::Position::C, ConfTeamEnum::BOS));

    copy.SetData(true, 7);
    EXPECT_EQ(std::make_tuple(copy.IsOffense, copy.OffenseIndex, copy.IsSelect, copy.Name),
              std::make_tuple(true, 7, false, std::string("Ada")));
}

}  // namespace
}  // namespace Pellagon
