/*
 * Checks how StepFactory numbers and groups the key steps of a game, and how a step turns a
 * play-step row into its text. The fixture puts four short rows in place before each test and
 * empties them afterwards. A test creates a step, sets the facts that its kind needs, such as the
 * runners or the outs, and then reads the description. The last test works on the shipped texts
 * instead and compares their placeholders with those a step can fill.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "SimFixtures.h"
#include "platform/AppPaths.h"
#include "sim/KeyStepStat.h"

namespace Pellagon::Sim {
namespace {

namespace S = SimTexts::Step;

ConfPlayStep Row(int id, std::string type, std::string desc) {
    ConfPlayStep row;
    row.Id = id;
    row.StepType = std::move(type);
    // Built from the row's field, because type has already been moved from.
    row.Name = "name_" + row.StepType;
    row.Desc = std::move(desc);
    return row;
}

class KeyStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The first type is in lower case and must still be found for KeyStepType::StolenBase.
        // HomeRun has no row on purpose, for the test of a missing name.
        Testing::SetPlayStepRows({Row(1, "stolenbase", "Steal: {stealers}"), Row(2, "Runs", "{runner} from {base}"),
                                  Row(3, "Single", "A clean hit."),
                                  Row(4, "DoublePlay", "{dp1} and {dp2}, {outs} out (off {pitcher} to {batter})")});
    }
    void TearDown() override { Testing::SetPlayStepRows({}); }

    Testing::ScopedRole role_;  // before the players, which read it
    PlayerPtr pitcher = Testing::MakePlayer(1, "SP", 50);
    PlayerPtr batter = Testing::MakePlayer(2, "CF", 50);
};

TEST_F(KeyStepTest, StepsAreIndexedFromZeroAndGroupedByInning) {
    StepFactory factory;
    EXPECT_TRUE(factory.GetStepsByInning().empty());
    // Inning 2 is created before inning 1: groups come in the order in which their innings first
    // appear, not by number.
    factory.CreateStep(KeyStepType::Single, 2, true, pitcher, batter, 0, 0, 0, {0, 0, 0});
    factory.CreateStep(KeyStepType::Runs, 1, false, pitcher, batter, 1, 1, 1, {1, 0, 0});
    factory.CreateStep(KeyStepType::Single, 2, false, pitcher, batter, 0, 0, 0, {0, 0, 0});
    auto byInning = factory.GetStepsByInning();
    ASSERT_EQ(byInning.size(), 2u);
    EXPECT_EQ(byInning[0].first, 2);
    EXPECT_EQ(byInning[0].second.size(), 2u);
    EXPECT_EQ(byInning[0].second[0]->index, 0);
    EXPECT_EQ(byInning[0].second[0]->half, InningHalf::Top);
    // The index runs through the whole game rather than starting again for each inning: this is
    // the second step created.
    EXPECT_EQ(byInning[1].second[0]->index, 1);
}

TEST_F(KeyStepTest, DescriptionsFillTheirPlaceholders) {
    StepFactory factory;
    KeyStepStat& single = factory.CreateStep(KeyStepType::Single, 1, true, pitcher, batter, 0, 0, 0, {0, 0, 0});
    EXPECT_EQ(single.StepDetailDesc(), "A clean hit.");
    EXPECT_EQ(single.StepName(), "name_Single");

    KeyStepStat& dp = factory.CreateStep(KeyStepType::DoublePlay, 1, true, pitcher, batter, 0, 0, 0, {1, 0, 0});
    dp.SetDoublePlay(batter, pitcher);
    // {outs} shows the outs after the step, so this 2 appears in the text and not the 0 given at
    // creation.
    dp.SetOutsAfterStep(2);
    EXPECT_EQ(dp.StepDetailDesc(), "P2 and P1, 2 out (off P1 to P2)");

    KeyStepStat& run = factory.CreateStep(KeyStepType::Runs, 1, true, pitcher, batter, 0, 0, 0, {0, 0, 1});
    run.SetScoredRunner(batter, 3);
    EXPECT_EQ(run.StepDetailDesc(), "P2 from 3");

    KeyStepStat& hr = factory.CreateStep(KeyStepType::HomeRun, 1, true, pitcher, batter, 0, 0, 0, {0, 0, 0});
    // Without a row the name is empty rather than a made-up text.
    EXPECT_FALSE(hr.StepName().has_value());
}

TEST_F(KeyStepTest, CaughtStealerShowsTheDefaultBase) {
    StepFactory factory;
    KeyStepStat& steal = factory.CreateStep(KeyStepType::StolenBase, 1, true, pitcher, batter, 0, 0, 0, {1, 0, 0});
    // A base of -1 stands for a runner who was caught, so the default text takes the place of a
    // base name.
    steal.SetSteal({{batter, -1}});
    EXPECT_EQ(steal.StepDetailDesc(), "Steal: P2" + std::string(S::StealerReached) + std::string(S::Default));
    // A second call replaces the list: the caught runner is gone from the text, and bases 2 and 3
    // read 2B and 3B.
    steal.SetSteal({{batter, 2}, {pitcher, 3}});
    EXPECT_EQ(steal.StepDetailDesc(), "Steal: P2" + std::string(S::StealerReached) + "2B" +
                                          std::string(S::StealerSeparator) + "P1" + std::string(S::StealerReached) + "3B");
}

// Every placeholder of the shipped play-step descriptions, in every language, is one a step fills.
TEST(KeyStepTextTest, ShippedDescriptionsUseTheStepsPlaceholders) {
    const std::set<std::string_view> filled{S::PitcherPlaceholder, S::BatterPlaceholder,   S::OutsPlaceholder,
                                            S::RunnerPlaceholder,  S::FromBasePlaceholder, S::OffPlaceholder,
                                            S::OnPlaceholder,      S::DoublePlayer1Placeholder,
                                            S::DoublePlayer2Placeholder, S::StealersPlaceholder};
    std::ifstream file(Platform::AppPaths::SourceDir().string() + "/resources/i18n/Localization.csv");
    int descriptions = 0;
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with("play_step_desc_"))
            continue;
        ++descriptions;
        // Goes from one opening brace to the next, so a line with several placeholders, or several
        // languages, is checked to its end.
        for (std::size_t open = line.find('{'); open != std::string::npos; open = line.find('{', open + 1)) {
            const std::size_t close = line.find('}', open);
            ASSERT_NE(close, std::string::npos) << line;
            // Both braces belong to the name looked up, hence the + 1: with open at 10 and close
            // at 15, "{outs}" takes 6 characters.
            EXPECT_TRUE(filled.contains(std::string_view(line).substr(open, close - open + 1))) << line;
        }
    }
    // Also fails if the file can't be opened, as the count then stays 0. Adding or removing a
    // description means changing this number.
    EXPECT_EQ(descriptions, 15);
}

}  // namespace
}  // namespace Pellagon::Sim
