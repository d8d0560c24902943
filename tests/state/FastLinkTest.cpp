/*
 * Checks the shortcuts to the current role, both with a role added to the manager and with none.
 * Without one they still answer, and the tests count log lines to see which of them warn.
 */
#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "state/FastLink.h"

namespace Pellagon {
namespace {

int WarningLines() {
    int n = 0;
    for (const auto& line : Platform::EngineLog::RecentLines())
        n += line.rfind("warning", 0) == 0;
    return n;
}

class FastLinkTest : public Testing::SaveFolderTest {};

TEST_F(FastLinkTest, TodayIsACopyOfTheRolesDate) {
    auto role = std::make_shared<Data::RoleData>();
    auto summary = std::make_shared<Data::RoleMiniData>();
    summary->roleId = 12;
    role->today = Date(2030, 4, 2);
    Manager().AddRoleData(summary, role);
    Date today = FastLink::Today();
    // Only the local copy moves on; the role's own date has to stay at 2 April.
    today = today.AddDays(5);
    EXPECT_EQ(role->today, Date(2030, 4, 2));
    EXPECT_EQ(FastLink::RoleId(), 12);
}

TEST_F(FastLinkTest, WithoutARoleTodayAndTheRoleIdAnswerWithOneWarningEach) {
    Platform::EngineLog::ClearRecent();
    EXPECT_EQ(FastLink::Today(), Date());
    EXPECT_EQ(WarningLines(), 1);
    EXPECT_EQ(FastLink::RoleId(), 0);
    EXPECT_EQ(WarningLines(), 2);
    // The two pointer getters return null without a warning, so the count stays at 2.
    EXPECT_EQ(FastLink::RoleData(), nullptr);
    EXPECT_EQ(FastLink::RoleMiniData(), nullptr);
    EXPECT_EQ(WarningLines(), 2);
}

}  // namespace
}  // namespace Pellagon
