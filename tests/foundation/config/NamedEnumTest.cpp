// The configuration enums: their values, and parsing and printing through their name tables.
#include "foundation/config/enums/ConfAbilityEnum.h"
#include "foundation/config/enums/ConfAchvTriggerEnum.h"
#include "foundation/config/enums/ConfArmorEnum.h"
#include "foundation/config/enums/ConfClubPlayerBonusEnum.h"
#include "foundation/config/enums/ConfCountryEnum.h"
#include "foundation/config/enums/ConfDivisionEnum.h"
#include "foundation/config/enums/ConfEventTypeEnum.h"
#include "foundation/config/enums/ConfGoodsEnum.h"
#include "foundation/config/enums/ConfHexagonEnum.h"
#include "foundation/config/enums/ConfHonorEnum.h"
#include "foundation/config/enums/ConfMPBGroupEnum.h"
#include "foundation/config/enums/ConfMainMsgTypeEnum.h"
#include "foundation/config/enums/ConfMainTextMsgEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfMatchTypeEnum.h"
#include "foundation/config/enums/ConfMiscRewardEnum.h"
#include "foundation/config/enums/ConfPersonalGoalTypeEnum.h"
#include "foundation/config/enums/ConfPitchBallEnum.h"
#include "foundation/config/enums/ConfResTypeEnum.h"
#include "foundation/config/enums/ConfResourceEnum.h"
#include "foundation/config/enums/ConfRoleStatEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace Pellagon {
namespace {

// Walks the name table of one enum and collects its names and values in two sets. A set drops
// repeats, so sizes equal to the count prove that nothing occurs twice: six entries of which two
// share a value would leave five in the set and fail. Each name must also parse back to the value
// it is listed with.
template <NamedEnum E>
void ExpectUniqueNamesAndValues(std::size_t count) {
    std::set<std::string_view> names;
    std::set<int> values;
    for (const auto& [value, name] : EnumEntries<E>()) {
        names.insert(name);
        values.insert(EnumValue(value));
        EXPECT_EQ(EnumParse<E>(name), value) << name;
    }
    // The type name goes into the message because one template serves many enums, and the count
    // alone would not tell which of them failed.
    EXPECT_EQ(EnumEntries<E>().size(), count) << PellagonEnumTypeName(E{});
    EXPECT_EQ(names.size(), count) << PellagonEnumTypeName(E{});
    EXPECT_EQ(values.size(), count) << PellagonEnumTypeName(E{});
}

// The counts are written out by hand and compared with the name tables, so adding or removing an
// entry must be followed by a change of its number here. That makes an accidental change visible,
// even when names and values stay distinct.
TEST(NamedEnumTest, EveryEnumHasItsMembersWithDistinctNamesAndValues) {
    ExpectUniqueNamesAndValues<ConfDivisionEnum>(14);
    ExpectUniqueNamesAndValues<ConfMPBGroupEnum>(3);
    ExpectUniqueNamesAndValues<ConfCountryEnum>(41);
    ExpectUniqueNamesAndValues<ConfTeamEnum>(146);
    ExpectUniqueNamesAndValues<ConfMatchEnum>(6);
    ExpectUniqueNamesAndValues<ConfMatchTypeEnum>(4);
    ExpectUniqueNamesAndValues<ConfEventTypeEnum>(28);
    ExpectUniqueNamesAndValues<ConfPersonalGoalTypeEnum>(14);
    ExpectUniqueNamesAndValues<ConfAbilityEnum>(19);
    ExpectUniqueNamesAndValues<ConfHexagonEnum>(12);
    ExpectUniqueNamesAndValues<ConfRoleStatEnum>(19);
    ExpectUniqueNamesAndValues<ConfPitchBallEnum>(6);
    ExpectUniqueNamesAndValues<ConfArmorEnum>(8);
    ExpectUniqueNamesAndValues<ConfClubPlayerBonusEnum>(12);
    ExpectUniqueNamesAndValues<ConfResourceEnum>(6);
    ExpectUniqueNamesAndValues<ConfResTypeEnum>(5);
    ExpectUniqueNamesAndValues<ConfGoodsEnum>(7);
    ExpectUniqueNamesAndValues<ConfMiscRewardEnum>(2);
    ExpectUniqueNamesAndValues<ConfMainTextMsgEnum>(3);
    ExpectUniqueNamesAndValues<ConfMainMsgTypeEnum>(30);
    ExpectUniqueNamesAndValues<ConfHonorEnum>(31);
    ExpectUniqueNamesAndValues<ConfAchvTriggerEnum>(33);
}

// Checks the first and last member of each block, so a shift inside a block shows up at its end.
// The blocks span 60, 30, 30, 21 and 4 values; with NONE that makes 146, the count asked of this
// enum in the test above, which leaves no gap inside a block.
TEST(NamedEnumTest, TeamBlocksRunInValueOrder) {
    struct Case {
        ConfTeamEnum team;
        int value;
    };
    for (auto [team, value] : {Case{ConfTeamEnum::NONE, 0}, Case{ConfTeamEnum::N_ALA, 101},
                               Case{ConfTeamEnum::N_WAF, 160}, Case{ConfTeamEnum::A_BUF, 201},
                               Case{ConfTeamEnum::A_TAC, 230}, Case{ConfTeamEnum::NYY, 301},
                               Case{ConfTeamEnum::NYM, 330}, Case{ConfTeamEnum::W_JPN, 10001},
                               Case{ConfTeamEnum::W_NZL, 10021}, Case{ConfTeamEnum::Z_AMERICA, 20001},
                               Case{ConfTeamEnum::Z_OTHERREGION, 20004}})
        EXPECT_EQ(EnumValue(team), value) << EnumToString(team);
}

// The ISO codes have three digits, but the leading zero of 036 and 032 must not be copied into the
// source: C++ reads 036 as octal, which is 30 and not 36.
TEST(NamedEnumTest, CountriesCarryTheirIsoNumericCodes) {
    EXPECT_EQ(EnumValue(ConfCountryEnum::US), 840);
    EXPECT_EQ(EnumValue(ConfCountryEnum::JP), 392);
    EXPECT_EQ(EnumValue(ConfCountryEnum::DO), 214);
    EXPECT_EQ(EnumValue(ConfCountryEnum::AU), 36);
    EXPECT_EQ(EnumValue(ConfCountryEnum::AR), 32);
    EXPECT_EQ(EnumValue(ConfCountryEnum::PY), 600);
}

TEST(NamedEnumTest, NamesParseExactlyAndUnknownValuesPrintAsNumbers) {
    EXPECT_EQ(EnumTryParse<ConfMatchEnum>("MiPB"), ConfMatchEnum::MiPB);
    // Parsing takes the name exactly as listed. Another case, a leading space and the digits of a
    // valid value (301 is NYY) all give nothing, so table text must be trimmed before it gets
    // here.
    EXPECT_EQ(EnumTryParse<ConfMatchEnum>("MIPB"), std::nullopt);
    EXPECT_EQ(EnumTryParse<ConfTeamEnum>(" NYY"), std::nullopt);
    EXPECT_EQ(EnumTryParse<ConfTeamEnum>("301"), std::nullopt);
    // None is a listed member with the value -1, so it prints by name; being negative does not
    // make it unknown.
    EXPECT_EQ(EnumToString(ConfDivisionEnum::None), "None");
    EXPECT_EQ(EnumValue(ConfDivisionEnum::None), -1);
    // A number without a member can still be held by the enum type. It prints as its digits, so
    // only EnumIsDefined tells whether a value is a real member.
    EXPECT_EQ(EnumToString(static_cast<ConfTeamEnum>(999)), "999");
    EXPECT_FALSE(EnumIsDefined(static_cast<ConfTeamEnum>(999)));
    // The exception is caught by hand because its text is checked as well: it must name both the
    // refused word and the enum. FAIL covers the case where nothing is thrown, which would
    // otherwise pass unnoticed.
    try {
        EnumParse<ConfTeamEnum>("XYZ");
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("XYZ"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("ConfTeamEnum"), std::string::npos);
    }
}

}  // namespace
}  // namespace Pellagon
