// The derby screen's record names the winner of the last round's first pairing.
#include <gtest/gtest.h>

#include "career/HomeRunUIDto.h"
#include "foundation/config/records/ConfPlayer.h"
#include "state/rules/RulesFixture.h"

namespace Pellagon {
namespace {

using Testing::UseConfigRows;

class HomeRunUIDtoTest : public Testing::RoleRulesTest {
protected:
    void SetUp() override {
        RoleRulesTest::SetUp();
        std::vector<ConfPlayer> players;
        // Only 12, 13 and 14 get a row, so player 7 below has no configured name.
        for (auto [id, name] : {std::pair{12, "Cole"}, {13, "Dax"}, {14, "Eli"}}) {
            ConfPlayer player;
            player.Id = id;
            player.Name = name;
            players.push_back(player);
        }
        UseConfigRows<ConfPlayer>(players);
    }
    static HomeRunVs Pairing(int a, int b, int winner, int round) {
        HomeRunVs vs;
        vs.PlayerA = std::make_shared<HomeRunPlayer>(a, 1);
        vs.PlayerB = std::make_shared<HomeRunPlayer>(b, 2);
        // Winner points at the same object as PlayerA or PlayerB, not at a third player; an id
        // other than a selects b.
        vs.Winner = winner == a ? vs.PlayerA : vs.PlayerB;
        vs.Round = round;
        return vs;
    }
};

TEST_F(HomeRunUIDtoTest, TheWinnerIsTheLastRoundsFirstPairingsWinner) {
    DTOs::HomeRunUIDto dto;
    // The last round's first pairing is won by 14, hence Eli. Reading the first round's first
    // pairing would give Cole, and the last round's second one Dax.
    dto.SetDataScreen1({{Pairing(12, 13, 12, 1), Pairing(14, 7, 14, 1)}, {Pairing(12, 14, 14, 2), Pairing(12, 13, 13, 2)}});
    EXPECT_EQ(dto.Screen1WinnerPlayerName, "Eli");
    EXPECT_EQ(dto.HomeRunVsListList().size(), 2u);
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(HomeRunUIDtoTest, ADerbyWithoutAFinalPairingLogsAnErrorAndNamesNoOne) {
    HomeRunVs undecided = Pairing(12, 13, 12, 3);
    undecided.Winner = nullptr;
    // Three ways to lack a final winner: no rounds, a last round without pairings, and a first
    // pairing whose Winner is null. Their sizes 0, 2 and 1 tell the cases apart in a failure
    // message.
    const std::vector<std::vector<std::vector<HomeRunVs>>> cases = {
        {}, {{Pairing(12, 13, 12, 1)}, {}}, {{undecided}}};
    for (const auto& rounds : cases) {
        Platform::EngineLog::ClearRecent();
        DTOs::HomeRunUIDto dto;
        // A name left from an earlier call must be cleared when no winner is found.
        dto.Screen1WinnerPlayerName = "stale";
        dto.SetDataScreen1(rounds);
        EXPECT_EQ(dto.Screen1WinnerPlayerName, "") << rounds.size() << " rounds";
        EXPECT_EQ(ErrorLines(), 1) << rounds.size() << " rounds";
        EXPECT_EQ(dto.HomeRunVsListList().size(), rounds.size());
    }
}

}  // namespace
}  // namespace Pellagon
