#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon {

// What the start-up load left in the registry, told by rows rather than by registrations: a table
// whose resource is missing or unreadable is registered all the same, empty.
struct ConfLoadReport {
    std::size_t tablesWithRows = 0;
    std::size_t tableCount = 0;
    // The tables of the list without a row, in list order.
    std::vector<std::string_view> tablesWithoutRows;
    // Those of them the game cannot run without (the clubs and the players), in list order.
    std::vector<std::string_view> requiredWithoutRows;

    // Reads the registry as it stands.
    static ConfLoadReport Make();

    // "66 of 68 tables loaded rows; without rows: ConfTeam, ConfPlayer".
    std::string ReadyText() const;
};

}  // namespace Pellagon
