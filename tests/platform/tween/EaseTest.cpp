/*
 * Evaluates the easing curves at 0, 0.5 and 1 and compares them with a table of known middle
 * values. The same loop turns each curve into its name and back, so evaluation and naming are
 * checked together.
 */
#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

namespace Pellagon::Platform {
namespace {

TEST(EaseTest, EachCurveAtStartMiddleAndEnd) {
    struct Case {
        Ease ease;
        // The value at half time. InCubic gives 0.5 cubed, 0.125, and OutCubic mirrors it to
        // 0.875. The Back and Elastic rows leave the range from 0 to 1.
        double middle;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5},
        {Ease::InSine, 0.2928932}, {Ease::OutSine, 0.7071068}, {Ease::InOutSine, 0.5},
        {Ease::InQuad, 0.25}, {Ease::OutQuad, 0.75}, {Ease::InOutQuad, 0.5},
        {Ease::InCubic, 0.125}, {Ease::OutCubic, 0.875}, {Ease::InOutCubic, 0.5},
        {Ease::InQuart, 0.0625}, {Ease::OutQuart, 0.9375}, {Ease::InOutQuart, 0.5},
        {Ease::InQuint, 0.03125}, {Ease::OutQuint, 0.96875}, {Ease::InOutQuint, 0.5},
        {Ease::InBack, -0.0876975}, {Ease::OutBack, 1.0876975}, {Ease::InOutBack, 0.5},
        {Ease::InBounce, 0.234375}, {Ease::OutBounce, 0.765625}, {Ease::InOutBounce, 0.5},
        {Ease::InElastic, -0.015625}, {Ease::OutElastic, 1.015625}, {Ease::InOutElastic, 0.5},
    };
    for (const Case& c : cases) {
        auto name = Easing::Name(c.ease);
        EXPECT_EQ(Easing::Evaluate(c.ease, 0), 0) << name;
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5), c.middle, 1e-6) << name;
        // The ends are compared exactly, the middle only to 1e-6.
        EXPECT_EQ(Easing::Evaluate(c.ease, 1), 1) << name;
        EXPECT_EQ(Easing::Parse(name), c.ease) << name;
    }
    // An unknown spelling gives no curve, not a default one.
    EXPECT_EQ(Easing::Parse("outquad"), std::nullopt);
}

}  // namespace
}  // namespace Pellagon::Platform
