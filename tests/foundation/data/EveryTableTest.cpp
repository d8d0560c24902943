// The tables the game loads, as one list: the shipped folder holds exactly them, and each reads
// without a fault.
#include "foundation/config/ConfTables.h"
#include "foundation/data/DataValidator.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace Pellagon::DataTests {
namespace {

TEST(EveryTable, ShippedFolderHoldsExactlyTheListedTables) {
    std::set<std::string> listed;
    // Two record types with one table name would collapse into one set entry, so the size below
    // would fall short of the count.
    ConfTables::ForEach([&]<ConfRecord T>() { listed.insert(std::string(ConfTableName<T>())); });
    EXPECT_EQ(listed.size(), ConfTables::Count) << "a record type listed twice";

    std::set<std::string> shipped;
    // The stem drops the extension, and the iterator does not enter subfolders. A stray notes.txt
    // would therefore appear as an extra table called notes.
    for (const auto& entry : std::filesystem::directory_iterator(DataValidator::ShippedFolder()))
        shipped.insert(entry.path().stem().string());
    EXPECT_EQ(shipped, listed);
}

TEST(EveryTable, ShippedTablesReadWithoutAFault) {
    DataValidator data({DataValidator::ShippedFolder()});
    data.ReadEveryTable();
    EXPECT_TRUE(data.Faults().empty()) << data.Report();
}

TEST(EveryTable, EachMissingTableIsReportedByName) {
    Testing::TempDir empty;
    DataValidator data({empty.Path()});
    data.ReadEveryTable();
    std::set<std::string> missing;
    for (const DataFault& fault : data.Faults())
        if (fault.kind == FaultKind::MissingTable)
            missing.insert(fault.table);
    EXPECT_EQ(missing.size(), ConfTables::Count);
    // A table without a file gives exactly one fault, because its read stops before the header is
    // bound. The total therefore equals the number of tables, and a second fault for one table
    // would show here.
    EXPECT_EQ(data.Faults().size(), ConfTables::Count) << data.Report();
}

}  // namespace
}  // namespace Pellagon::DataTests
