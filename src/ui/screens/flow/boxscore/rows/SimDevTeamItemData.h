#pragma once

#include <functional>
#include <string>

#include "foundation/config/ConfigTable.h"
#include "foundation/config/records/ConfTeam.h"
#include "ui/shell/list/MyListViewItemDataBase.h"

namespace Pellagon {

// One club row of the test-game picker; its toggle reports (its index, on) to the list's owner,
// which keeps IsSelected.
struct SimDevTeamItemData : MyListViewItemDataBase {
    bool IsSelected = false;
    int Index = 0;
    std::function<void(int, bool)> UpdateListAfterSelect;
    ConfRow<ConfTeam> Team;

    SimDevTeamItemData(int index, ConfRow<ConfTeam> team, std::function<void(int, bool)> callback)
        : Index(index), UpdateListAfterSelect(std::move(callback)), Team(std::move(team)) {}

    std::string Name() const { return Team->FullName; }
    std::string Area() const { return std::to_string(Team->Division); }
    std::string Logo() const { return Team->Code; }
};

}  // namespace Pellagon
