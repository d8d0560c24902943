// The start-up load: every table of the list registered, one per frame, in list order.
#include "foundation/config/AutoLoadConf.h"
#include "foundation/config/ConfTables.h"
#include "foundation/config/ConfigFixtures.h"
#include "foundation/config/ConfigLogCapture.h"
#include "foundation/config/records/ConfClubTarget.h"
#include "foundation/config/records/ConfCountry.h"
#include "platform/Engine.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Pellagon {
namespace {

std::vector<std::string> RegisteredPaths() {
    std::vector<std::string> paths;
    for (const auto& [type, table] : ConfigManger::Instance().Tables())
        paths.push_back(table->TableNameOrPath());
    return paths;
}

// The resource paths of the first count tables of the list.
std::vector<std::string> ExpectedPaths(std::size_t count) {
    std::vector<std::string> paths;
    ConfTables::ForEach([&]<ConfRecord T>() {
        if (paths.size() < count)
            paths.push_back("config/" + std::string(ConfTableName<T>()));
    });
    return paths;
}

TEST(AutoLoadConfTest, RegistersEveryTableInOrderOnePerFrame) {
    Testing::TempDir emptyResources;  // every table is missing: registered empty
    Testing::ConfigResources resources(emptyResources.Path());
    Testing::ConfigLogCapture log;
    Platform::Engine engine;
    AutoLoadConf& loader = engine.ActiveScene().CreateObject("loader").AddComponent<AutoLoadConf>();

    loader.StartRoutine(loader.LoadConf());
    EXPECT_EQ(RegisteredPaths(), ExpectedPaths(1));
    for (std::size_t frame = 2; frame <= ConfTables::Count; ++frame) {
        engine.Frame();
        ASSERT_EQ(RegisteredPaths(), ExpectedPaths(frame)) << "frame " << frame;
    }
    EXPECT_EQ(engine.Routines().Count(), 1u);  // the last table's frame of waiting
    engine.Frame();
    EXPECT_EQ(engine.Routines().Count(), 0u);

    ConfigManger& manager = ConfigManger::Instance();
    ASSERT_NE(manager.GetTable<ConfCountry>(), nullptr);
    EXPECT_TRUE(manager.GetTable<ConfCountry>()->GetList().empty());
    ASSERT_NE(manager.GetTable<ConfClubTarget>(), nullptr);
    EXPECT_EQ(log.Count("error: ", {"cannot be loaded"}), ConfTables::Count);
}

}  // namespace
}  // namespace Pellagon
