// The records' extension functions and the radar values of a role summary.
#include "foundation/config/records/ConfCountryTeam2Country.h"
#include "foundation/config/records/ConfMainTextMsg.h"
#include "foundation/queries/QueryTables.h"

#include "foundation/config/UIDataManager.h"
#include "foundation/config/extensions/ConfAbilityExtensions.h"
#include "foundation/config/extensions/ConfArmorEnumExtensions.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/extensions/ConfCountryExtensions.h"
#include "foundation/config/extensions/ConfHonorExtensions.h"
#include "foundation/config/extensions/ConfMBPGroupExtensions.h"
#include "foundation/config/extensions/ConfMainTextMsgExtensions.h"
#include "foundation/config/extensions/ConfMatchExtensions.h"
#include "foundation/config/extensions/ConfMiscRewardEnumExtensions.h"
#include "foundation/config/extensions/ConfPitchBallEnumExtensions.h"
#include "foundation/config/extensions/ConfRandomEventExtensions.h"

#include <set>

namespace Pellagon {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Calls the static extension functions, which take an enum value or a record and find their rows
// in the same ConfigManger that Add fills. The cases mainly pin down what a missing row means,
// which differs by function: an exception, a null row, an empty optional, or a default with a
// logged error. Zero is a special value for many name functions and gives blank text before any
// table is touched. The role's club and radar values come from the fake role in the registry and
// not from a table.
class ExtensionsTest : public Testing::QueryTablesTest {};

TEST_F(ExtensionsTest, ClubValuesComeFromItsRowAndAClubWithoutOneIsAnError) {
    Add<ConfTeam>("Id,FullName,ShortName,Group,Division\n301,New York,NY,2,100301\n");
    Add<ConfDivision>("Id,Name,MatchId\n100301,American,1003\n");
    EXPECT_EQ(ConfClubExtensions::FullName(ConfTeamEnum::NYY), "New York");
    EXPECT_EQ(ConfClubExtensions::ShortName(ConfTeamEnum::NYY), "NY");
    EXPECT_EQ(ConfClubExtensions::Group(ConfTeamEnum::NYY), 2);
    // Division also takes a plain club id and gives the number in the row; the next two calls turn
    // that same 100301 into its enum value and its ConfDivision row.
    EXPECT_EQ(ConfClubExtensions::Division(301), 100301);
    EXPECT_EQ(ConfClubExtensions::DivisionEnum(ConfTeamEnum::NYY), ConfDivisionEnum::AL);
    EXPECT_EQ(ConfClubExtensions::DivisionConfig(ConfTeamEnum::NYY)->Name, "American");

    // Config is the lookup that tolerates a missing row and gives null; the functions that read a
    // value from the row throw instead.
    EXPECT_EQ(ConfClubExtensions::Config(ConfTeamEnum::NONE), nullptr);
    try {
        ConfClubExtensions::FullName(ConfTeamEnum::NONE);
        // Reached only if FullName did not throw. A try block is used because the message is
        // checked as well: it has to name both the value and the table.
        ADD_FAILURE() << "NONE has no row";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), HasSubstr("NONE"));
        EXPECT_THAT(error.what(), HasSubstr("ConfTeam"));
    }
    // The table is loaded but has no row for BAL, so the plain value fails just as NONE does.
    EXPECT_THROW(ConfClubExtensions::Division(ConfTeamEnum::BAL), std::invalid_argument);
}

TEST_F(ExtensionsTest, OnlyTheLoadedRolesClubIsMine) {
    EXPECT_FALSE(ConfClubExtensions::IsMine(ConfTeamEnum::NYY)) << "no role loaded";
    LoadRole(301);
    EXPECT_TRUE(ConfClubExtensions::IsMine(ConfTeamEnum::NYY));
    EXPECT_FALSE(ConfClubExtensions::IsMine(ConfTeamEnum::BAL));
    // With a role loaded, NONE still belongs to nobody.
    EXPECT_FALSE(ConfClubExtensions::IsMine(ConfTeamEnum::NONE));
}

TEST_F(ExtensionsTest, ClubCountryIsItsRowsCountryElseTheUnitedStatesWithAnError) {
    Add<ConfCountryTeam2Country>("Id,CountryTeam,CountryCode\n1,W_JPN,JP\n2,W_KOR,KOREA\n");
    EXPECT_EQ(ConfClubExtensions::Country(ConfTeamEnum::W_JPN), ConfCountryEnum::JP);
    // Checked before the W_USA query, since the log gathers messages over the whole test and that
    // query adds an error.
    EXPECT_TRUE(log.Errors().empty());
    // W_USA has no row, so the answer falls back to US and the error names the club.
    EXPECT_EQ(ConfClubExtensions::Country(ConfTeamEnum::W_USA), ConfCountryEnum::US);
    EXPECT_TRUE(log.Logged("error: ", {"W_USA"}));
    // The fallback covers only a missing row. W_KOR has one, but KOREA is not a country's enum
    // name, so the call throws.
    EXPECT_THROW(ConfClubExtensions::Country(ConfTeamEnum::W_KOR), std::invalid_argument);
}

TEST_F(ExtensionsTest, RandomTeamIsNeverNone) {
    std::set<ConfTeamEnum> drawn;
    // With 145 teams, 3000 draws give each about twenty chances, so a team still missing at the
    // end is very unlikely.
    for (int draw = 0; draw < 3000; ++draw) {
        ConfTeamEnum team = ConfClubExtensions::GetRandomTeam();
        ASSERT_NE(team, ConfTeamEnum::NONE);
        ASSERT_TRUE(EnumIsDefined(team));
        drawn.insert(team);
    }
    // A draw over no more than 120 teams could not pass this, while the gap up to 145 leaves room
    // for chance.
    EXPECT_GT(drawn.size(), 120u) << "drawn over all 145 teams";
}

TEST_F(ExtensionsTest, NamesOfZeroAreBlankWithoutAnyTableAndOtherValuesNeedARow) {
    // No table is loaded: a lookup would throw.
    EXPECT_EQ(ConfCountryExtensions::Name(static_cast<ConfCountryEnum>(0)), "");
    EXPECT_EQ(ConfCountryExtensions::ShortName(static_cast<ConfCountryEnum>(0)), "");
    EXPECT_EQ(ConfMatchExtensions::Name(static_cast<ConfMatchEnum>(0)), "");
    EXPECT_EQ(ConfMBPGroupExtensions::Name(static_cast<ConfMPBGroupEnum>(0)), "");
    EXPECT_EQ(ConfHonorExtensions::Name(static_cast<ConfHonorEnum>(0)), "");
    EXPECT_EQ(ConfAbilityExtensions::Name(static_cast<ConfAbilityEnum>(0)), "");
    EXPECT_EQ(ConfMiscRewardEnumExtensions::Rewards(static_cast<ConfMiscRewardEnum>(0)), "");
    // The short name is the enum value's own name, so it works while no table is loaded.
    EXPECT_EQ(ConfCountryExtensions::ShortName(ConfCountryEnum::KR), "KR") << "no row needed";

    // The tables are added only now, because the blank names above have to be proven without them.
    Add<ConfCountry>("Id,Name\n840,country_us\n");
    Add<ConfMatch>("Id,Name\n1001,match_clb\n");
    Add<ConfMPBGroup>("Id,Name\n1,West\n");
    Add<ConfHonor>("Id,Name\n3,honor_mvp\n");
    Add<ConfAbility>("Id,Name\n7,ability_vel\n");
    Add<ConfMiscReward>("Id,Rewards\n1,1:1:100\n");
    // Untranslated keys read back as themselves.
    EXPECT_EQ(ConfCountryExtensions::Name(ConfCountryEnum::US), "country_us");
    EXPECT_EQ(ConfMatchExtensions::Name(ConfMatchEnum::CLB), "match_clb");
    EXPECT_EQ(ConfMBPGroupExtensions::Name(ConfMPBGroupEnum::WEST), "West");
    EXPECT_EQ(ConfHonorExtensions::Name(ConfHonorEnum::MATCH_MVP), "honor_mvp");
    EXPECT_EQ(ConfAbilityExtensions::Name(ConfAbilityEnum::VEL), "ability_vel");
    // The reward text comes back whole, not split into its parts.
    EXPECT_EQ(ConfMiscRewardEnumExtensions::Rewards(ConfMiscRewardEnum::OPENDING_DAY), "1:1:100");
    // The table is there now, so this failure is about the missing row and not about a missing
    // table.
    EXPECT_THROW(ConfCountryExtensions::Name(ConfCountryEnum::JP), std::invalid_argument);
    EXPECT_THROW(ConfMatchExtensions::Name(ConfMatchEnum::WBC), std::invalid_argument);
    EXPECT_THROW(ConfMiscRewardEnumExtensions::Rewards(ConfMiscRewardEnum::ALLSTAR), std::invalid_argument);
}

// For these kinds a missing row is an ordinary answer: the caller gets an empty optional to test,
// where the club and country names throw.
TEST_F(ExtensionsTest, EquipmentAndPitchNamesOfAKindWithoutARowAreNone) {
    Add<ConfArmor>("Id,Name,Desc\n1,armor_bat,armor_bat_desc\n");
    Add<ConfPitchBall>("Id,Name\n3,pitch_sl\n");
    EXPECT_EQ(ConfArmorEnumExtensions::Name(ConfArmorEnum::BAT), "armor_bat");
    EXPECT_EQ(ConfArmorEnumExtensions::Desc(ConfArmorEnum::BAT), "armor_bat_desc");
    EXPECT_EQ(ConfArmorEnumExtensions::Name(ConfArmorEnum::GLOVE), std::nullopt);
    EXPECT_EQ(ConfArmorEnumExtensions::Desc(ConfArmorEnum::GLOVE), std::nullopt);
    EXPECT_EQ(ConfPitchBallEnumExtensions::Name(ConfPitchBallEnum::SL), "pitch_sl");
    EXPECT_EQ(ConfPitchBallEnumExtensions::Name(ConfPitchBallEnum::CT), std::nullopt);
}

TEST_F(ExtensionsTest, FixedTextsAndEventChoicesComeFromTheirRows) {
    Add<ConfMainTextMsg>("Id,Code,Text\n1,PAY_SALARY,msg_salary\n");
    Add<ConfRandomEventChoose>("Id,RandomEventId\n1,5\n2,6\n3,5\n");
    EXPECT_EQ(ConfMainTextMsgExtensions::Content(ConfMainTextMsgEnum::PAY_SALARY), "msg_salary");
    EXPECT_THROW(ConfMainTextMsgExtensions::Content(ConfMainTextMsgEnum::DRAFT_SIGNUP), std::invalid_argument);
    // The event is made by hand and no event table is loaded, so the choices must be found by its
    // Id alone: rows 1 and 3 point at event 5.
    ConfRandomEvent event;
    event.Id = 5;
    EXPECT_THAT(Ids(ConfRandomEventExtensions::ChooseList(event)), ElementsAre(1, 3));
}

TEST_F(ExtensionsTest, RadarOfAnUnlistedRoleIsSixOnesWithOneError) {
    // Only role 7 has radar values; they must come back unchanged and in the same order.
    registry.role->hexagons[7] = {10, 20, 30, 40, 50, 60};
    EXPECT_THAT(UIDataManager::Instance().GetRadarDataArray(7), ElementsAre(10, 20, 30, 40, 50, 60));
    EXPECT_TRUE(log.Errors().empty());
    // Role 8 is unlisted, so the six values are ones, not an empty list, and a single error names
    // the role.
    EXPECT_THAT(UIDataManager::Instance().GetRadarDataArray(8), ElementsAre(1, 1, 1, 1, 1, 1));
    EXPECT_EQ(log.Count("error: ", {"8"}), 1u);
}

}  // namespace
}  // namespace Pellagon
