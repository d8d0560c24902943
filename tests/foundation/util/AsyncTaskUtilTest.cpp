/*
 * Checks that delayed callbacks wait for the engine's frames and run just once.
 */
#include "foundation/util/AsyncTaskUtil.h"

#include "platform/Engine.h"

#include <gtest/gtest.h>

namespace Pellagon {
namespace {

TEST(AsyncTaskUtilTest, RunNextFrameWaitsForTheNextFrame) {
    Platform::Engine engine;
    int runs = 0;
    AsyncTaskUtil::RunNextFrame([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    engine.Frame();
    // The second frame shows that the callback is not run again.
    engine.Frame();
    EXPECT_EQ(runs, 1);
}

TEST(AsyncTaskUtilTest, RunAfterSecWaitsForScaledGameTime) {
    Platform::Engine engine;  // headless: 1/60 s a frame
    int runs = 0;
    AsyncTaskUtil::RunAfterSec([&] { ++runs; }, 0.5f);
    // Twenty frames are about 0.33 s, short of the 0.5 s delay; forty are about 0.67 s, past it.
    for (int frame = 0; frame < 20; ++frame)
        engine.Frame();
    EXPECT_EQ(runs, 0);
    for (int frame = 0; frame < 20; ++frame)
        engine.Frame();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace Pellagon
