/*
 * Checks how HOFUIProperties orders a hall of players built from a list. Players are sorted by
 * year, newest first, with ties kept in list order; the user's player then swaps places with the
 * front one if it is of the newest year. OldIndex counts the entries of that newest year, so it
 * equals the size when no earlier year exists. One test pins small exact halls, the other checks
 * the same rules on random ones.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "career/popups/PopProperties.h"

namespace Pellagon {
namespace {

HOFPlayer Player(std::string name, int year, bool isUser = false) {
    HOFPlayer player;
    player.Name = std::move(name);
    player.Year = year;
    player.IsUser = isUser;
    return player;
}

std::vector<std::string> Names(const HOFUIProperties& hall) {
    std::vector<std::string> names;
    for (const HOFPlayer& player : hall.HOFPlayerList())
        names.push_back(player.Name);
    return names;
}

TEST(HOFUIPropertiesTest, NewestYearFirstInListOrderWithTheInductedRoleInFront) {
    // In the second case the sort gives b, c, me, a, d. Then me trades places with b while c stays
    // put, which makes me, c, b, a, d with the first 2030 player at index 3.
    const struct {
        const char* what;
        std::vector<HOFPlayer> list;
        std::vector<std::string> order;
        int oldIndex;
    } cases[] = {
        {"empty", {}, {}, 0},
        {"role listed after this year's others",
         {Player("a", 2030), Player("b", 2031), Player("c", 2031), Player("me", 2031, true), Player("d", 2030)},
         {"me", "c", "b", "a", "d"},
         3},
        {"all of one year", {Player("a", 2031), Player("b", 2031)}, {"a", "b"}, 2},
        {"role of an earlier year stays among it",
         {Player("me", 2029, true), Player("a", 2031), Player("b", 2029)},
         {"a", "me", "b"},
         1},
    };
    for (const auto& c : cases) {
        const HOFUIProperties hall(c.list);
        EXPECT_EQ(Names(hall), c.order) << c.what;
        EXPECT_EQ(hall.OldIndex(), c.oldIndex) << c.what;
    }
}

// Over random halls: newest year first, each year's players in list order but for the one swap,
// the role first when it is of the newest year, and oldIndex the first earlier year.
TEST(HOFUIPropertiesTest, OrderHoldsOverRandomHalls) {
    std::mt19937 random(17);
    for (int round = 0; round < 200; ++round) {
        std::vector<HOFPlayer> list;
        const int size = int(random() % 9);
        const int role = size > 0 && random() % 2 ? int(random() % size) : -1;
        // A name is the player's position in the list, so comparing names as numbers further down
        // reveals a tie that was reordered.
        for (int i = 0; i < size; ++i)
            list.push_back(Player(std::to_string(i), 2028 + int(random() % 4), i == role));
        const HOFUIProperties hall(list);
        const auto& shown = hall.HOFPlayerList();
        ASSERT_EQ(shown.size(), list.size());
        for (std::size_t i = 1; i < shown.size(); ++i)
            EXPECT_GE(shown[i - 1].Year, shown[i].Year);
        const int newest = shown.empty() ? 0 : shown.front().Year;
        int oldIndex = 0;
        while (oldIndex < int(shown.size()) && shown[std::size_t(oldIndex)].Year == newest)
            ++oldIndex;
        EXPECT_EQ(hall.OldIndex(), oldIndex);
        if (role >= 0 && list[std::size_t(role)].Year == newest) {
            EXPECT_TRUE(shown.front().IsUser);
        }
        // Starts past the newest year, because the swap may break list order within it.
        for (std::size_t i = std::size_t(oldIndex); i + 1 < shown.size(); ++i) {
            if (shown[i].Year == shown[i + 1].Year) {
                EXPECT_LT(std::stoi(shown[i].Name), std::stoi(shown[i + 1].Name));
            }
        }
    }
}

}  // namespace
}  // namespace Pellagon
