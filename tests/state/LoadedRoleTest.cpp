/*
 * Checks the guard through which a named owner reaches the loaded role, asks which side it plays
 * for and changes its energy, status and fatigue. The first test runs with no role; the others
 * call Load, which hands the fixture's two records to the data manager. Those records are shared
 * with it, so tests write fields directly and see through them what the guard did.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "StateTestSupport.h"
#include "foundation/core/ActionManager.h"
#include "platform/EngineLog.h"
#include "state/LoadedRole.h"

namespace Pellagon {
namespace {

// The name prefixes the guard's errors and warnings, giving "TestManager.Spend: ..." for the
// operation "Spend".
constexpr LoadedRole Owner{"TestManager"};

std::vector<std::string> Warnings() {
    std::vector<std::string> found;
    for (const auto& line : Platform::EngineLog::RecentLines())
        if (line.rfind("warn", 0) == 0)
            found.push_back(line);
    return found;
}

class LoadedRoleTest : public Testing::SaveFolderTest {
protected:
    // Not part of SetUp, because the first test needs the manager empty. The role joined its
    // national team on 1 May 2026 and today is 1 June, so its membership is running.
    void Load() {
        summary_->clubId = EnumValue(ConfTeamEnum::N_ALA);
        summary_->SetMatchId(ConfMatchEnum::MiPB);
        role_->today = Date(2026, 6, 1);
        role_->NationalTeamCode = ConfTeamEnum::N_LSU;
        role_->NationalJoinDate = Date(2026, 5, 1);
        Manager().AddRoleData(summary_, role_);
    }

    std::shared_ptr<Data::RoleMiniData> summary_ = std::make_shared<Data::RoleMiniData>();
    std::shared_ptr<Data::RoleData> role_ = std::make_shared<Data::RoleData>();
};

TEST_F(LoadedRoleTest, WithoutARoleEveryGuardNamesItsOwnerAndOperation) {
    // The whole message is compared, so owner, operation and reason must all match. The account
    // has a guard of its own, with its own wording.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"TestManager.ReadCareer: no role is loaded", [] { Owner.Role("ReadCareer"); }},
        {"TestManager.ReadSummary: no role is loaded", [] { Owner.Summary("ReadSummary"); }},
        {"TestManager.ReadAccount: the account is not loaded", [] { Owner.Account("ReadAccount"); }},
        {"TestManager.Spend: no role is loaded", [] { Owner.ChangeEnergy(-5, "Spend"); }},
    };
    for (const auto& [expected, call] : cases) {
        try {
            call();
            ADD_FAILURE() << expected << ": no error";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), expected);
        }
    }
    // The static queries do not throw without a role; they answer false, NONE or 0, so callers may
    // ask at any time.
    EXPECT_FALSE(LoadedRole::IsLoaded());
    EXPECT_EQ(LoadedRole::PlayerSideToday(), ConfTeamEnum::NONE);
    EXPECT_FALSE(LoadedRole::IsNationalMember(Date(2026, 6, 1)));
    EXPECT_EQ(LoadedRole::NextGameEnergyCost(), 0);
}

TEST_F(LoadedRoleTest, TheSideIsTheClubInALeagueAndTheNationalTeamInATournament) {
    Load();
    EXPECT_EQ(LoadedRole::PlayerSide(ConfMatchEnum::MiPB), ConfTeamEnum::N_ALA);
    EXPECT_EQ(LoadedRole::PlayerSide(ConfMatchEnum::CLB), ConfTeamEnum::N_ALA);
    EXPECT_EQ(LoadedRole::PlayerSide(ConfMatchEnum::WBC), ConfTeamEnum::N_LSU);
    EXPECT_EQ(LoadedRole::PlayerSide(ConfMatchEnum::CBC), ConfTeamEnum::N_LSU);
    EXPECT_EQ(LoadedRole::PlayerSide(ConfMatchEnum::ALLSTAR), ConfTeamEnum::NONE);
    EXPECT_EQ(LoadedRole::PlayerSideToday(), ConfTeamEnum::N_ALA);
    // Today's side follows the competition in the summary: moving from MiPB to WBC swaps the club
    // for the national team.
    summary_->SetMatchId(ConfMatchEnum::WBC);
    EXPECT_EQ(LoadedRole::PlayerSideToday(), ConfTeamEnum::N_LSU);
}

TEST_F(LoadedRoleTest, MembershipEndsThreeHundredFiftyDaysAfterTheJoinDay) {
    Load();
    const Date joined = role_->NationalJoinDate;
    EXPECT_EQ(LoadedRole::NationalTeamOn(joined), ConfTeamEnum::N_LSU);
    // The join day counts as day 0, so day 349, 15 April 2027, is the last one inside and day 350
    // is already out.
    EXPECT_EQ(LoadedRole::NationalTeamOn(joined.AddDays(349)), ConfTeamEnum::N_LSU);
    EXPECT_EQ(LoadedRole::NationalTeamOn(joined.AddDays(350)), ConfTeamEnum::NONE);
}

// Deltas stop at the bounds as the rules say; a value written outside the range is clamped and
// warned about, naming the field, the value and the operation.
TEST_F(LoadedRoleTest, EachFieldIsClampedToItsRangeAndRaisesItsEventOnAChange) {
    Load();
    int energyEvents = 0, statusEvents = 0, fatigueEvents = 0;
    auto e = ActionManager::Common::OnChangeEnergy.Add([&] { ++energyEvents; });
    auto s = ActionManager::Common::OnChangeStatus.Add([&] { ++statusEvents; });
    auto f = ActionManager::Common::OnChangeFatigue.Add([&] { ++fatigueEvents; });
    struct Case {
        std::string name;
        std::function<void()> write;
        std::function<float()> read;
        float want;
        std::string warning;  // empty when none is due
    };
    // The cases run in order and some start from the value the one before left: "energy -300"
    // begins at 200. Changes stop at the bounds, yet energy already above 200 is not pulled down
    // by spending: 250 - 10 = 240. ChangeEnergy takes 180 + 50 to 200, while GrantEnergy lets it
    // reach 230. Status bottoms out at 30, not 0.
    const std::vector<Case> cases = {
        {"energy +50 from 180", [&] { role_->energy = 180; Owner.ChangeEnergy(50, "Train"); },
         [&] { return role_->energy; }, 200, ""},
        {"energy -300", [&] { Owner.ChangeEnergy(-300, "Play"); }, [&] { return role_->energy; }, 0, ""},
        {"energy spent above the maximum", [&] { role_->energy = 250; Owner.ChangeEnergy(-10, "Play"); },
         [&] { return role_->energy; }, 240, ""},
        {"energy granted above the maximum", [&] { role_->energy = 180; Owner.GrantEnergy(50, "Item"); },
         [&] { return role_->energy; }, 230, ""},
        {"energy set to 260", [&] { Owner.SetEnergy(260, "Recover"); }, [&] { return role_->energy; }, 200,
         "TestManager.Recover: energy 260 lies outside 0..200; clamped"},
        {"status -90 from 60", [&] { role_->status = 60; Owner.ChangeStatus(-90, "Injure"); },
         [&] { return role_->status; }, 30, ""},
        {"status set to 120", [&] { Owner.SetStatus(120, "Cheer"); }, [&] { return role_->status; }, 100,
         "TestManager.Cheer: status 120 lies outside 30..100; clamped"},
        {"fatigue +4 from 8.5", [&] { role_->Fatigue = 8.5f; Owner.ChangeFatigue(4, "Pitch"); },
         [&] { return role_->Fatigue; }, 10, ""},
        {"fatigue -3 from 1", [&] { role_->Fatigue = 1; Owner.ChangeFatigue(-3, "Rest"); },
         [&] { return role_->Fatigue; }, 0, ""},
        {"fatigue set to -1", [&] { role_->Fatigue = 3; Owner.SetFatigue(-1, "Rest"); },
         [&] { return role_->Fatigue; }, 0, "TestManager.Rest: fatigue -1 lies outside 0..10; clamped"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a warning can be put down to the write that follows.
        Platform::EngineLog::ClearRecent();
        c.write();
        EXPECT_FLOAT_EQ(c.read(), c.want) << c.name;
        const std::vector<std::string> warnings = Warnings();
        if (c.warning.empty()) {
            EXPECT_TRUE(warnings.empty()) << c.name;
        } else {
            // An assertion, since the next line reads the first element.
            ASSERT_EQ(warnings.size(), 1u) << c.name;
            EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
        }
    }
    // All five energy cases end on another value than they started from: 180 to 200, 200 to 0, 250
    // to 240, 180 to 230 and 230 to 200. The direct field writes inside the cases raise no event,
    // or the count would be higher.
    EXPECT_EQ(energyEvents, 5);
    EXPECT_EQ(statusEvents, 2);
    EXPECT_EQ(fatigueEvents, 3);

    Owner.SetStatus(100, "Cheer");  // unchanged: no event
    EXPECT_EQ(statusEvents, 2);
    // The handlers hold references to this test's local counters, so they must be removed before
    // it returns; a later event would otherwise write to dead variables.
    ActionManager::Common::OnChangeEnergy.Remove(e);
    ActionManager::Common::OnChangeStatus.Remove(s);
    ActionManager::Common::OnChangeFatigue.Remove(f);
}

}  // namespace
}  // namespace Pellagon
