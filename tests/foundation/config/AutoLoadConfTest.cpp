// The start-up load: every table of the list registered, one per frame, in list order.
#include "foundation/config/AutoLoadConf.h"
#include "foundation/config/ConfLoadReport.h"
#include "foundation/config/ConfTables.h"
#include "foundation/config/ConfigFixtures.h"
#include "foundation/config/ConfigLogCapture.h"
#include "foundation/config/records/ConfClubTarget.h"
#include "foundation/config/records/ConfCountry.h"
#include "platform/Engine.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon {
namespace {

// Keeps the registry's own iteration order, so comparing the result with ExpectedPaths checks the
// order of registration as well as the set of tables.
std::vector<std::string> RegisteredPaths() {
    std::vector<std::string> paths;
    for (const auto& [type, table] : ConfigManger::Instance().Tables())
        paths.push_back(table->TableNameOrPath());
    return paths;
}

// The resource paths of the first count tables of the list.
std::vector<std::string> ExpectedPaths(std::size_t count) {
    std::vector<std::string> paths;
    // ForEach visits the whole list, so the size test ignores the types after the first count
    // instead of ending the walk.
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

    // Starting the routine already runs it up to its first wait, so one table is registered before
    // any frame. That is why the loop below begins at 2: after frame call n - 1, n tables are
    // expected.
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
    // A table whose file is missing is still registered: the lookup gives a table with an empty
    // list, not null.
    ASSERT_NE(manager.GetTable<ConfCountry>(), nullptr);
    EXPECT_TRUE(manager.GetTable<ConfCountry>()->GetList().empty());
    ASSERT_NE(manager.GetTable<ConfClubTarget>(), nullptr);
    // Each missing file is logged once, so the errors equal the tables in the list.
    EXPECT_EQ(log.Count("error: ", {"cannot be loaded"}), ConfTables::Count);
}

// The ready line counts tables that loaded rows, not registrations, and names the rest; of those,
// the clubs and the players are the ones the game cannot run without.
TEST(AutoLoadConfTest, TheReportNamesTheTablesWithoutRowsAndTheRequiredOnesAmongThem) {
    // The tables whose files are copied in, and the required tables then expected to be reported,
    // in the report's order.
    struct Case {
        std::vector<std::string_view> present, requiredMissing;
    };
    // ConfCountry is not a required table, so loading it alone leaves both required ones missing;
    // the other cases supply one and then both.
    const std::vector<Case> cases = {
        {{"ConfCountry"}, {"ConfPlayer", "ConfTeam"}},
        {{"ConfTeam"}, {"ConfPlayer"}},
        {{"ConfPlayer", "ConfTeam"}, {}},
    };
    // Read before ConfigResources redirects the resources folder; inside the loop, after the
    // redirect, the same call would name the temporary folder.
    const std::filesystem::path shipped = Platform::AppPaths::ResourcesDir() / "config";
    for (const Case& c : cases) {
        Testing::TempDir folder;
        std::filesystem::create_directories(folder.Path() / "config");
        for (std::string_view table : c.present)
            std::filesystem::copy_file(shipped / (std::string(table) + ".csv"),
                                       folder.Path() / "config" / (std::string(table) + ".csv"));
        // Declared after the folder and so destroyed before it: the resources path is restored
        // while the temporary folder's object still exists.
        Testing::ConfigResources resources(folder.Path());
        Testing::ConfigLogCapture log;
        Platform::Engine engine;
        AutoLoadConf& loader = engine.ActiveScene().CreateObject("loader").AddComponent<AutoLoadConf>();
        loader.StartRoutine(loader.LoadConf());
        // The report is made only once the loading routine has ended, when every table has had its
        // turn.
        while (engine.Routines().Count() > 0)
            engine.Frame();

        ConfLoadReport report = ConfLoadReport::Make();
        EXPECT_EQ(report.tablesWithRows, c.present.size());
        EXPECT_EQ(report.tableCount, ConfTables::Count);
        EXPECT_EQ(report.tablesWithoutRows.size(), ConfTables::Count - c.present.size());
        EXPECT_EQ(report.requiredWithoutRows, c.requiredMissing) << c.present.front();
        const std::string text = report.ReadyText();
        // A find result of 0 means the text starts with this phrase, for example \"1 of \" and the
        // table count when one file is present.
        EXPECT_EQ(text.find(std::to_string(c.present.size()) + " of " + std::to_string(ConfTables::Count) +
                            " tables loaded rows; without rows: "),
                  0u)
            << text;
        // No case supplies ConfClubTarget, so it is always among the names; it closes the text
        // because it comes last.
        EXPECT_TRUE(text.ends_with(", ConfClubTarget")) << text;
        for (std::string_view table : c.present)
            EXPECT_EQ(std::ranges::count(report.tablesWithoutRows, table), 0) << table << " has rows";
    }
}

}  // namespace
}  // namespace Pellagon
