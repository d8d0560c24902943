#pragma once

#include "ui/shell/dialogs/PopPanelProperties.h"

namespace Pellagon {

// The hub's record: the tab it opens on. The chain shows the hub too, so it carries a pop-up's
// record as every screen of the chain does.
class NavigationUIProperties : public PopPanelProperties {
public:
    static constexpr int MainTab = 2;
    int index = MainTab;

    NavigationUIProperties() = default;
    explicit NavigationUIProperties(int index) : index(index) {}
};

}  // namespace Pellagon
