/*
 * Runs three career operations with no role loaded and checks that each one throws a
 * std::logic_error whose text is its manager, its own name and the reason. The table pairs the
 * exact text with a call, and one loop runs them all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "career/AllStarManager.h"
#include "career/AwardManager.h"
#include "career/DraftManager.h"
#include "state/DataManager.h"

namespace Pellagon {
namespace {

TEST(ManagerGuardTest, AnOperationWithoutARoleFailsNamingItsManagerAndItself) {
    Data::DataManager::Destroy();
    struct Case {
        std::string expected;
        std::function<void()> call;
    };
    const std::vector<Case> cases = {
        {"DraftManager.DraftSign: no role is loaded", [] { DraftManager::Instance().DraftSign(); }},
        {"AllStarManager.MakeHomeRun: no role is loaded",
         [] {
             std::vector<std::vector<HomeRunVs>> rounds;
             AllStarManager::Instance().MakeHomeRun(rounds);
         }},
        {"AwardManager.MakeMVPPlayers: no role is loaded", [] { AwardManager::Instance().MakeMVPPlayers(2030); }},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached only when the call returns normally. An exception of another type passes the
            // handler and fails the test by itself.
            ADD_FAILURE() << c.expected << ": no error";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), c.expected);
        }
    }
    Data::DataManager::Destroy();
}

}  // namespace
}  // namespace Pellagon
