/*
 * Covers two hub decisions: where the player goes after a round, from its outcome and the days it
 * covered, and whether the role's energy meets the cost of its next game. Routing needs only its
 * arguments, while the energy check reads the role held by the DataManager singleton.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "career/HubRules.h"
#include "state/DataManager.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"

namespace Pellagon {
namespace {

using After = HubRules::AfterRound;

TEST(HubRulesTest, ARoundsOutcomeDecidesWhatTheHubShowsNext) {
    const Date start(2030, 9, 20);
    struct Case {
        GameState outcome;
        int daysPlayed;
        After next;
    };
    // Days matter for COMMON here: 6 go straight on, 7 and 28 pass through the calendar.
    // CD_DIAMOND after 7 days still cools down, so the outcome is weighed before the week.
    for (Case c : {Case{GameState::COMMON, 6, After::NextRound}, {GameState::COMMON, 7, After::CalendarThenNextRound},
                   {GameState::COMMON, 28, After::CalendarThenNextRound}, {GameState::CD_DIAMOND, 7, After::CoolDown},
                   {GameState::CD_COMMON, 1, After::CoolDown}, {GameState::END, 3, After::Retire},
                   {GameState::ERROR, 1, After::Unexpected}, {GameState::None, 0, After::Unexpected}}) {
        EXPECT_EQ(HubRules::Route(c.outcome, start, start.AddDays(c.daysPlayed)), c.next)
            << EnumToString(c.outcome) << " after " << c.daysPlayed << " days";
    }
}

TEST(HubRulesTest, TheEnergyCheckComparesTheRolesEnergyWithItsNextGamesCost) {
    // Drops a role that another test may have left in the singleton; otherwise the check would not
    // throw.
    Data::DataManager::Destroy();
    try {
        HubRules::CheckEnergy();
        ADD_FAILURE() << "no error without a role";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "RoleManager.GetEnergy: no role is loaded");
    }
    auto role = std::make_shared<Data::RoleData>();
    role->energy = 0;
    Data::DataManager::Instance().AddRoleData(std::make_shared<Data::RoleMiniData>(), role);
    const HubRules::EnergyCheck check = HubRules::CheckEnergy();  // no game within the week
    EXPECT_EQ(check.cost, 0);
    // Energy 0 against cost 0 is enough, so equality passes.
    EXPECT_TRUE(check.Enough());
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // braces.
    EXPECT_FALSE((HubRules::EnergyCheck{.energy = 9, .cost = 10}).Enough());
    Data::DataManager::Destroy();
}

}  // namespace
}  // namespace Pellagon
