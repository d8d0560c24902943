#pragma once

#include "ui/shell/frame/ScreenProperties.h"

namespace Pellagon {

// The contract screen's record: whether it opens on the dark paper of a first contract.
class ContractUIProperties : public UIFramework::PanelProperties {
public:
    bool NeedJumpDark = false;

    ContractUIProperties() = default;
    explicit ContractUIProperties(bool needJumpDark) : NeedJumpDark(needJumpDark) {}
};

}  // namespace Pellagon
