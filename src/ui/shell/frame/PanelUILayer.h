#pragma once

#include "ui/shell/frame/AUILayer.h"
#include "ui/shell/frame/PanelPriorityLayerList.h"

namespace UIFramework {

// The full screens and overlays, each under the para-layer of its template's priority.
class PanelUILayer : public AUILayer<IPanelController> {
public:
    static void DeclareFields(Pellagon::Platform::FieldList& fields);

    PanelPriorityLayerList priorityLayers;

    void ShowScreen(IPanelController& screen) override { screen.Show(); }
    void ShowScreen(IPanelController& screen, std::shared_ptr<IScreenProperties> properties) override {
        screen.Show(std::move(properties));
    }
    void HideScreen(IPanelController& screen) override { screen.Hide(); }
    void ReparentScreen(IUIScreenController& controller, Pellagon::Platform::GameObject& screenObject) override;

    // False for an unknown id.
    bool IsPanelVisible(const std::string& id) const;
    void ReparentToParaLayer(PanelPriority priority, Pellagon::Platform::GameObject& screenObject);
};

}  // namespace UIFramework
