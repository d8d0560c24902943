#pragma once

#include <string>
#include <vector>

#include "platform/ui/Toggle.h"
#include "ui/shell/frame/APanelController.h"
#include "ui/shell/list/HonorRoomListView.h"
#include "ui/shell/widgets/ITogglePanel.h"

namespace Pellagon {

// The hub's Honor tab: personal and team honours, each kind a grid of every configured honour
// showing whether and how often the role has won it. Each showing opens on the personal kind.
class HonorUI : public UIFramework::APanelController<>, public ITogglePanel {
public:
    HonorRoomListView* honorRoomListView = nullptr;
    std::vector<Platform::UI::Toggle*> toggles;  // one per kind, in value order
    ToggleDict toggleDict;

    static void DeclareFields(Platform::FieldList& fields);

    int GetInitToggleType() override { return static_cast<int>(HonorType::Personal); }
    std::vector<int> GetEnumValues() override;
    std::string GetToggleName(int toggleType) override;
    void ChangePanel(int toggleType, bool isInit = false) override;

protected:
    void OnPropertiesSet() override;
    void AddListeners() override { AddToggleListeners(toggleDict); }
    void RemoveListeners() override { RemoveToggleListeners(toggleDict); }
};

}  // namespace Pellagon
