/*
 * Feeds argument lists to the command-line parser and checks the options it returns or the
 * UsageError it throws. The accepted cases read the resulting fields, the defaults included; the
 * refused ones look for a piece of the error's text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CareerOptions.h"

namespace Pellagon::CareerRun {
namespace {

CareerOptions Parse(std::vector<std::string_view> args) { return CareerOptions::Parse(args); }

TEST(CareerOptionsTest, ReadsEveryFlagWithItsValueAfterItOrAfterAnEqualsSign) {
    // Both spellings are mixed in one call, so a value taken from the wrong argument would also
    // upset the flags after it.
    CareerOptions options = Parse({"--seed", "42", "--duty=batter", "--league", "MiPB", "--seeds=3", "--data-dir", "out"});
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.duty, PlayerDuty::BATTER);
    EXPECT_EQ(options.league, ConfMatchEnum::MiPB);
    EXPECT_EQ(options.seeds, 3);
    EXPECT_EQ(options.dataDir, std::filesystem::path("out"));

    CareerOptions defaults = Parse({});
    EXPECT_EQ(defaults.seed, 1u);
    EXPECT_FALSE(defaults.duty.has_value());
    EXPECT_EQ(defaults.league, ConfMatchEnum::CLB);
    EXPECT_EQ(defaults.seeds, 1);
    EXPECT_FALSE(defaults.dataDir.has_value());
}

TEST(CareerOptionsTest, AWrongArgumentNamesTheFlagAndTheValidValues) {
    struct Case {
        std::vector<std::string_view> args;
        std::string named;
    };
    // The value 4294967296 is 2^32, one more than a 32-bit unsigned number holds. League names are
    // matched by case: mpb is refused although MPB is valid.
    const std::vector<Case> cases = {
        {{"--seed", "x"}, "--seed 'x': a whole number"},
        {{"--seed", "-1"}, "--seed '-1'"},
        {{"--seed", "4294967296"}, "--seed '4294967296'"},
        {{"--seeds", "0"}, "--seeds '0': a whole number from 1"},
        {{"--seeds=2k"}, "--seeds '2k'"},
        {{"--duty", "catcher"}, "--duty 'catcher': pitcher or batter"},
        {{"--league", "mpb"}, "--league 'mpb': CLB, MiPB or MPB"},
        {{"--data-dir="}, "--data-dir"},
        {{"--seed"}, "--seed needs a value"},
        {{"--speed", "2"}, "unknown option '--speed'"},
        {{"7"}, "unknown option '7'"},
    };
    for (const Case& c : cases) {
        try {
            Parse(c.args);
            // ADD_FAILURE does not leave the loop, so one wrongly accepted case does not hide the
            // cases after it.
            ADD_FAILURE() << c.named << ": accepted";
        } catch (const UsageError& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace Pellagon::CareerRun
