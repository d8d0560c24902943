#pragma once

#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/ContractData.h"
#include "ui/shell/list/MyListViewItemDataBase.h"

#include <memory>
#include <utility>

namespace Pellagon {

// A row of the contract list: one contract of the role, running or offered.
struct ContractListItemData : MyListViewItemDataBase {
    std::shared_ptr<Data::ContractData> ContractData;
    // Unread when the list was built: the dot stays however often the row is drawn until then.
    bool unread = false;

    explicit ContractListItemData(std::shared_ptr<Data::ContractData> contract)
        : ContractData(std::move(contract)), unread(!ContractData->Readed) {}
    ConfTeamEnum TeamCode() const { return static_cast<ConfTeamEnum>(ContractData->ClubId); }
};

}  // namespace Pellagon
