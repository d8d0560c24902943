/*
 * Tests how raw player attributes become composites between 0 and 1 and then position overalls
 * between 0 and 100. Some tests set attributes directly on a PlayerRating, while others go through
 * RatingOf, which loads a configured player. Item is overloaded, so the type of its argument
 * selects an attribute, a composite or a position, and OvrCal supplies the blend and the rounding.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "SimFixtures.h"
#include "sim/OvrCal.h"
#include "sim/PlayerRating.h"

namespace Pellagon::Sim {
namespace {

using Testing::MakeConfPlayer;

PlayerRating RatingOf(const ConfPlayer& p, bool isMe = false) {
    PlayerRating rating;
    rating.InitFromConfPlayer(p, isMe);
    return rating;
}

TEST(RatingTest, CompositesAreWeightedMeansBoundedToOne) {
    PlayerRating rating;
    rating.Set(SingleAttribute::spd, 70);
    rating.Set(SingleAttribute::fly, 70);
    rating.Set(SingleAttribute::hgt, 74);
    // The weights are 1, 0.2 and 0.1: 70 + 14 + 7.4 = 91.4, divided by 1.3 times 100, about 0.703.
    EXPECT_FLOAT_EQ(rating.Item(PlayerCompositeAttribute::OutfieldRange), (70 + 14 + 7.4f) / 130);

    rating.Set(SingleAttribute::hpw, 150);
    EXPECT_FLOAT_EQ(rating.Item(PlayerCompositeAttribute::PowerHitter), 1);
    rating.Set(SingleAttribute::hpw, -20);
    EXPECT_FLOAT_EQ(rating.Item(PlayerCompositeAttribute::PowerHitter), 0);
}

TEST(RatingTest, MissingEntriesThrow) {
    PlayerRating rating;
    // A known entry that was never filled gives out_of_range, while a number that names no
    // attribute gives invalid_argument.
    EXPECT_THROW(rating.Item(PlayerCompositeAttribute::Hgt), std::out_of_range);
    EXPECT_THROW(rating.Item(Position::C), std::out_of_range);
    EXPECT_THROW(rating.Item(static_cast<SingleAttribute>(13)), std::invalid_argument);
}

TEST(RatingTest, OvrOfAllZeroAndAllOneComposites) {
    PlayerRating zero = RatingOf(MakeConfPlayer(1, "C", 0, "0'0"));
    // The height 8'4 is 8 * 12 + 4 = 100 inches, so height reaches the top of its scale along with
    // the other attributes.
    PlayerRating one = RatingOf(MakeConfPlayer(2, "C", 100, "8'4"));
    struct Case {
        Position pos;
        int atZero, atOne;
    };
    for (const Case& c : {Case{Position::C, 0, 100}, Case{Position::SP, 0, 100}, Case{Position::_1B, 0, 100},
                          Case{Position::DH, 0, 97}})
    {
        EXPECT_EQ(zero.Item(c.pos), c.atZero) << EnumToString(c.pos);
        EXPECT_EQ(one.Item(c.pos), c.atOne) << EnumToString(c.pos);
    }
    EXPECT_EQ(one.Ovr, 100);
}

TEST(RatingTest, OvrRoundsHalvesToEvenAndLowersWeakCornerOutfielders) {
    struct Case {
        Position pos;
        double g;
        int expected;
    };
    // Halves go to the even number: 62.5 gives 62 and 63.5 gives 64. A corner outfielder below 50
    // before rounding loses 2, so 49.6 gives 48 in left field but 50 in center; results are held
    // within 0 and 100.
    for (const Case& c : {Case{Position::C, 62.5, 62}, Case{Position::C, 63.5, 64}, Case{Position::LF, 49.6, 48},
                          Case{Position::RF, 49.6, 48}, Case{Position::LF, 50.0, 50}, Case{Position::CF, 49.6, 50},
                          Case{Position::C, -13.3, 0}, Case{Position::C, 159.2, 100}})
        EXPECT_EQ(OvrCal::RoundOvr(c.pos, c.g), c.expected) << EnumToString(c.pos) << " " << c.g;
}

TEST(RatingTest, OvrAtPitchingSpotUsesOffensiveBlendOnly) {
    PlayerRating rating = RatingOf(MakeConfPlayer(1, "SP", 60, "5'0"));
    float off = OvrCal::GetScore(rating.Composites(), OvrCal::InfoOffense());
    // Were the offensive score 0.6, this would be 0.52 * 10000 / 60 - 20, about 66.7, which rounds
    // to 67.
    EXPECT_EQ(rating.Item(Position::P), OvrCal::RoundOvr(Position::P, (0.7 * off + 0.1) * 10000 / 60 - 20));
}

TEST(RatingTest, AHeightThatDoesNotConvertRatesAsZero) {
    EXPECT_EQ(RatingOf(MakeConfPlayer(1, "1B", 50, "6'2")).Hgt(), 74);
    // The second height is a readable number, but its feet times 12 exceed a 32-bit int.
    for (const char* bad : {"six", "999999999'0"})
        EXPECT_EQ(RatingOf(MakeConfPlayer(1, "1B", 50, bad)).Hgt(), 0) << bad;
}

TEST(RatingTest, RoleAttributesScaleByAbilityFactor) {
    Testing::ScopedRole role;
    ConfPlayer conf = MakeConfPlayer(1, "CF", 50, "6'0");
    role->factor = 0;
    EXPECT_FLOAT_EQ(RatingOf(conf, true).Item(SingleAttribute::spd), 50);
    role->factor = 0.2f;
    // The factor is read when the rating is loaded: 50 * 1.2 = 60 for the role, while another
    // player keeps 50 and height is never scaled.
    EXPECT_FLOAT_EQ(RatingOf(conf, true).Item(SingleAttribute::spd), 60);
    EXPECT_FLOAT_EQ(RatingOf(conf, false).Item(SingleAttribute::spd), 50);
    EXPECT_FLOAT_EQ(RatingOf(conf, true).Hgt(), 72);
}

}  // namespace
}  // namespace Pellagon::Sim
