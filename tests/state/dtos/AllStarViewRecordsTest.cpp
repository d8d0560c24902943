/*
 * Checks that the all-star view records keep or drop the right state when they are copied,
 * refilled or given no list. The first test works on one cell of a face-off, the second on the
 * roster, one face-off and the whole game.
 */
#include <gtest/gtest.h>

#include <vector>

#include "state/dtos/AllStarUIDto.h"
#include "state/dtos/AllStartPlayerUIDto.h"

namespace Pellagon {
namespace {

using namespace DTOs;

TEST(AllStarViewRecordsTest, ACopiedFaceOffCellIsIndependentAndANewFaceOffClearsTheSelection) {
    AllStarUIScreen2PlayerItemDto cell;
    cell.SetData("Kai", true, 3, Sim::Position::SS, true, false, ConfTeamEnum::NYY);
    AllStarUIScreen2PlayerItemDto copy = cell.Copy();
    copy.Select();
    EXPECT_TRUE(copy.IsSelect);
    EXPECT_FALSE(cell.IsSelect);
    EXPECT_EQ(copy.Name, "Kai");
    EXPECT_EQ(copy.OffenseIndex, 3);
    EXPECT_EQ(copy.DefensePosition, Sim::Position::SS);
    EXPECT_EQ(copy.ConfTeamEnum, ConfTeamEnum::NYY);

    // This shorter overload prepares the same player for another face-off: it turns IsOffense off
    // and drops the selection made above.
    copy.SetData(false, 0);
    EXPECT_FALSE(copy.IsSelect);
    EXPECT_FALSE(copy.IsOffense);
    EXPECT_EQ(copy.Name, "Kai") << "the player stays";
}

TEST(AllStarViewRecordsTest, ListsGivenAsNoneAreEmptyAndPlayerIdsAloneLeaveTheFaceOffs) {
    AllStartPlayerUIDto roster;
    EXPECT_EQ(roster.Year, "----");
    roster.SetData("2030", std::vector<int>{1, 2}, std::nullopt);
    EXPECT_EQ(roster.ALStarList(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(roster.NLStarList().empty());

    AllStarUIScreen2OneFightDto fight;
    fight.SetData({}, std::nullopt, {}, std::vector<AllStarUIScreen2PlayerItemDto>(2));
    EXPECT_TRUE(fight.Screen2PlayerItemDtoListAL().empty());
    EXPECT_EQ(fight.Screen2PlayerItemDtoListNL().size(), 2u);

    AllStarUIDto game;
    EXPECT_FALSE(game.FlyItemDto);
    game.SetDataScreen2(std::vector<AllStarUIScreen2OneFightDto>{fight});
    // The overload taking two id lists leaves the face-offs alone, so the one set before still
    // counts. Passing none to the other overload empties them.
    game.SetDataScreen2(std::vector<int>{1}, std::vector<int>{2});
    EXPECT_EQ(game.Screen2OneFightDtoList().size(), 1u);
    game.SetDataScreen2(std::nullopt);
    EXPECT_TRUE(game.Screen2OneFightDtoList().empty());
}

}  // namespace
}  // namespace Pellagon
