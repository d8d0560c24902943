/*
 * Checks who counts as a national team member and which national team a region or country leads
 * to. It also checks in which years the two national tournaments are due. The date and region
 * rules work on arguments alone, while the tournament rule also reads the loaded role's day and
 * league, which the test changes between calls.
 */
#include <gtest/gtest.h>

#include "foundation/config/records/ConfCountry.h"
#include "state/rules/NationalUtil.h"
#include "state/rules/RulesFixture.h"

namespace Pellagon {
namespace {

TEST(NationalUtilTest, MembershipLastsThreeHundredFortyNineDays) {
    Date joined(2030, 1, 10);
    // Joined on 10 January 2030, the role is a member up to 25 December and no longer on the 26th.
    // A default Date means never joined.
    EXPECT_TRUE(NationalUtil::HasUserAttendedToNational(joined, joined.AddDays(349)));
    EXPECT_FALSE(NationalUtil::HasUserAttendedToNational(joined, joined.AddDays(350)));
    EXPECT_FALSE(NationalUtil::HasUserAttendedToNational(Date(), joined));
}

TEST(NationalUtilTest, RegionsOutsideTheThreeGoToAmerica) {
    EXPECT_EQ(NationalUtil::RegionToCBCTeam(20003), ConfTeamEnum::Z_ASIA);
    EXPECT_EQ(NationalUtil::RegionToCBCTeam(20004), ConfTeamEnum::Z_OTHERREGION);
    EXPECT_EQ(NationalUtil::RegionToCBCTeam(0), ConfTeamEnum::Z_AMERICA);
    EXPECT_EQ(NationalUtil::RegionToCBCTeam(20005), ConfTeamEnum::Z_AMERICA);
}

class NationalUtilRoleTest : public Testing::RoleRulesTest {};

TEST_F(NationalUtilRoleTest, TournamentsComeEveryFourYearsToTopLeagueRolesOnly) {
    struct Case {
        int year;
        bool cbc, wbc;
    };
    // The two tournaments run two years apart, so 2028 has only CBC, 2030 only WBC and 2031
    // neither.
    for (Case c : {Case{2028, true, false}, {2030, false, true}, {2031, false, false}}) {
        role_->today = Date(c.year, 3, 1);
        EXPECT_EQ(NationalUtil::IsTrigNationalMatch(ConfMatchEnum::CBC), c.cbc) << c.year;
        EXPECT_EQ(NationalUtil::IsTrigNationalMatch(ConfMatchEnum::WBC), c.wbc) << c.year;
    }
    // 2028 gave true for CBC above, so the false below comes from the league alone.
    summary_->leagueLevel = ConfMatchEnum::MiPB;
    role_->today = Date(2028, 3, 1);
    EXPECT_FALSE(NationalUtil::IsTrigNationalMatch(ConfMatchEnum::CBC));
}

TEST_F(NationalUtilRoleTest, CountriesGiveTheirTeamOrNone) {
    ConfCountry japan;
    japan.Id = EnumValue(ConfCountryEnum::JP);
    japan.TeamCode = "W_JPN";
    ConfCountry noTeam;
    noTeam.Id = EnumValue(ConfCountryEnum::KR);
    Testing::UseConfigRows<ConfCountry>({japan, noTeam});
    EXPECT_EQ(NationalUtil::CountryToTeamCode(ConfCountryEnum::JP), ConfTeamEnum::W_JPN);
    // A country row without a team code and a country with no row at all, as US here, both give
    // NONE instead of failing.
    EXPECT_EQ(NationalUtil::CountryToTeamCode(ConfCountryEnum::KR), ConfTeamEnum::NONE);
    EXPECT_EQ(NationalUtil::CountryToTeamCode(ConfCountryEnum::US), ConfTeamEnum::NONE);
}

}  // namespace
}  // namespace Pellagon
