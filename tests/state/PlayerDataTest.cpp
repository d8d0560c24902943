/*
 * Checks that a shootout inning raises the innings text by one whole inning, and that text it
 * cannot read stays as it was.
 */
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "state/PlayerData.h"
#include "state/rules/GameUtil.h"

namespace Pellagon {
namespace {

TEST(PlayerDataTest, AShootoutInningAddsOneWholeInningToTheRulesInningsText) {
    struct Case {
        std::optional<std::string> before;
        std::string after;
    };
    // The digit after the dot counts outs: 7 outs are "2.1" and become "3.1". Absent and empty
    // text both count as zero.
    for (const Case& c : {Case{std::nullopt, "1.0"}, {"", "1.0"}, {GameUtil::Outs2IpFormat(15), "6.0"},
                          {GameUtil::Outs2IpFormat(7), "3.1"}, {"12", "13.0"}}) {
        PlayerData line;
        line.IPpit = c.before;
        line.AddShootoutPitcherIp();
        EXPECT_EQ(line.IPpit, c.after) << c.before.value_or("none");
    }
}

TEST(PlayerDataTest, AnUnreadableInningsTextIsLoggedAndKept) {
    // "2.5" fails because an inning has only three outs.
    for (std::string text : {"two", "2.5", "2,1", "-1.0"}) {
        PlayerData line;
        line.IPpit = text;
        Platform::EngineLog::ClearRecent();
        line.AddShootoutPitcherIp();
        EXPECT_EQ(line.IPpit, text);
        EXPECT_EQ(Testing::ErrorLines(), 1) << text;
    }
}

}  // namespace
}  // namespace Pellagon
