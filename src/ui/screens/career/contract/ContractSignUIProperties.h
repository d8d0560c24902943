/*
 * Hands the offer to ContractSignUI through a shared pointer; built by default it holds null,
 * which the paper logs and shows as empty.
 */
#pragma once

#include "state/ContractData.h"
#include "ui/shell/frame/ScreenProperties.h"

#include <memory>
#include <utility>

namespace Pellagon {

// The paper of an offer.
class ContractSignUIProperties : public UIFramework::PanelProperties {
public:
    std::shared_ptr<Data::ContractData> ContractData;

    ContractSignUIProperties() = default;
    explicit ContractSignUIProperties(std::shared_ptr<Data::ContractData> contract) : ContractData(std::move(contract)) {}
};

}  // namespace Pellagon
