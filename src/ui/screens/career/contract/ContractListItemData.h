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

    explicit ContractListItemData(std::shared_ptr<Data::ContractData> contract) : ContractData(std::move(contract)) {}
    ConfTeamEnum TeamCode() const { return static_cast<ConfTeamEnum>(ContractData->ClubId); }
};

}  // namespace Pellagon
