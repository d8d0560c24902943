#include "foundation/config/ConfLoadReport.h"

#include "foundation/config/ConfTables.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/ConfigTexts.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <type_traits>

namespace Pellagon {
namespace {

// Without the clubs and their players there is no side to field: the start-up and the test game
// read nothing else they cannot do without.
template <ConfRecord T>
constexpr bool RequiredTable = std::is_same_v<T, ConfTeam> || std::is_same_v<T, ConfPlayer>;

}  // namespace

ConfLoadReport ConfLoadReport::Make() {
    ConfLoadReport report;
    report.tableCount = ConfTables::Count;
    ConfTables::ForEach([&]<ConfRecord T>() {
        const ConfigTable<T>* table = ConfigManger::Instance().GetTable<T>();
        if (table && table->RowCount() > 0) {
            ++report.tablesWithRows;
            return;
        }
        report.tablesWithoutRows.push_back(ConfTableName<T>());
        if (RequiredTable<T>)
            report.requiredWithoutRows.push_back(ConfTableName<T>());
    });
    return report;
}

std::string ConfLoadReport::ReadyText() const {
    std::string text = fmt::format(ConfigTexts::ReadyTablesWithRows, tablesWithRows, tableCount);
    if (!tablesWithoutRows.empty())
        text += fmt::format(ConfigTexts::ReadyTablesWithoutRows,
                            fmt::join(tablesWithoutRows, ConfigTexts::TableNameSeparator));
    return text;
}

}  // namespace Pellagon
