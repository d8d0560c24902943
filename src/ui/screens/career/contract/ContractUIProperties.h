#pragma once

#include "state/ContractData.h"
#include "ui/shell/frame/ScreenProperties.h"

#include <memory>
#include <utility>

namespace Pellagon {

// The running contract's paper: the contract, and whether the dark is there at once (the first
// contract after the welcome) instead of fading in.
class ContractUIProperties : public UIFramework::PanelProperties {
public:
    std::shared_ptr<Data::ContractData> ContractData;
    bool NeedJumpDark = false;

    ContractUIProperties() = default;
    ContractUIProperties(std::shared_ptr<Data::ContractData> contract, bool needJumpDark)
        : ContractData(std::move(contract)), NeedJumpDark(needJumpDark) {}
};

}  // namespace Pellagon
