#pragma once

#include "ui/shell/dialogs/PopPanelProperties.h"

namespace Pellagon {

// The hub's record: the tab it opens on (a PanelIndex value). The chain shows the hub too, so it
// carries a pop-up's record as every screen of the chain does.
class NavigationUIProperties : public PopPanelProperties {
public:
    static constexpr int MainTab = 2;
    int selIndex = MainTab;

    NavigationUIProperties() = default;
    explicit NavigationUIProperties(int selIndex) : selIndex(selIndex) {}
};

}  // namespace Pellagon
