/*
 * Tests the lineup rules, which accept a lineup silently or throw a runtime_error whose message
 * names what is wrong. Each test starts from a valid lineup or a short player list, breaks one
 * rule, and compares the message that MessageOf catches with the text the rule should give.
 */
#include <gtest/gtest.h>

#include "SimFixtures.h"
#include "sim/RuleChecker.h"

namespace Pellagon::Sim {
namespace {

using Testing::MakePlayer;

PlayersInGame DhLineup() {
    PlayersInGame players;
    // The pitcher does not bat when there is a designated hitter, so his batting order is -1.
    players.Set(100, PlayerInGame(MakePlayer(100, "SP", 50), -1, Position::P));
    int order = 0;
    for (Position pos : {Position::C, Position::_1B, Position::_2B, Position::SS, Position::_3B, Position::LF,
                         Position::CF, Position::RF, Position::DH}) {
        int id = order + 1;
        // Ids 1 to 9 bat in orders 0 to 8, one less than the id. All are configured as catchers,
        // so the checks must go by the position given here.
        players.Set(id, PlayerInGame(MakePlayer(id, "C", 50), order++, pos));
    }
    return players;
}

std::string MessageOf(const std::function<void()>& check) {
    try {
        check();
    } catch (const std::runtime_error& error) {
        // Only a runtime_error becomes text; an exception of another kind leaves the helper and
        // fails the test. An empty result means the check did not throw.
        return error.what();
    }
    return "";
}

// Players are made with no role in the Role port.
class RuleCheckerTest : public ::testing::Test {
protected:
    Testing::ScopedRole role_;
};

TEST_F(RuleCheckerTest, DesignatedHitterLineupPasses) {
    PlayersInGame players = DhLineup();
    EXPECT_NO_THROW(RuleChecker::CheckBattingOrder(ConfTeamEnum::NYY, players));
    EXPECT_NO_THROW(RuleChecker::CheckDuplicatePosition(ConfTeamEnum::NYY, players));
}

TEST_F(RuleCheckerTest, MissingBattingOrdersAreNamedInOrder) {
    PlayersInGame players = DhLineup();
    players.erase(9);  // batting order 8
    players.erase(5);  // batting order 4
    std::string message = MessageOf([&] { RuleChecker::CheckBattingOrder(ConfTeamEnum::NYY, players); });
    // The gaps are listed in ascending order, though the later batter was removed first.
    EXPECT_EQ(message, fmt::format(SimTexts::MissingBattingOrders, "NYY", "4, 8"));
}

TEST_F(RuleCheckerTest, DuplicatePositionNamesBothPlayers) {
    PlayersInGame players = DhLineup();
    players.Set(6, PlayerInGame(players.Find(6)->playerSim, 5, Position::LF));
    // Player 7 moves from center to left field, where player 6 already stands. The message names
    // the later batter first, then the one he collides with.
    players.Set(7, PlayerInGame(players.Find(7)->playerSim, 6, Position::LF));
    std::string message = MessageOf([&] { RuleChecker::CheckDuplicatePosition(ConfTeamEnum::BOS, players); });
    EXPECT_EQ(message, fmt::format(SimTexts::DuplicatePosition, "BOS", "LF", "P7", 7, "P6", 6));
}

TEST_F(RuleCheckerTest, DuplicatesWithinOneListThrowButAcrossListsPass) {
    PlayerPtr a = MakePlayer(1, "RP", 50);
    PlayerPtr b = MakePlayer(2, "C", 50);
    // Player 2 stands once in each list, which is allowed; the same player twice in either list is
    // not.
    EXPECT_NO_THROW(RuleChecker::CheckPitchersAndBattersDuplicate({a, b}, {b}));
    EXPECT_NE(MessageOf([&] { RuleChecker::CheckPitchersAndBattersDuplicate({a}, {b, b}); }).find("P2"),
              std::string::npos);
    EXPECT_THROW(RuleChecker::CheckPitchersAndBattersDuplicate({a, a}, {}), std::runtime_error);
}

}  // namespace
}  // namespace Pellagon::Sim
