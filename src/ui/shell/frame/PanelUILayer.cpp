/*
 * Places each panel under the parent its priority maps to and answers whether a panel is visible.
 */
#include "ui/shell/frame/PanelUILayer.h"

namespace UIFramework {

void PanelUILayer::DeclareFields(Pellagon::Platform::FieldList& fields) {
    // Templates name this list paraLayers, although the member is priorityLayers.
    fields.Add("paraLayers", &PanelUILayer::priorityLayers);
}

void PanelUILayer::ReparentScreen(IUIScreenController& controller, Pellagon::Platform::GameObject& screenObject) {
    if (auto* panel = dynamic_cast<IPanelController*>(&controller))
        ReparentToParaLayer(panel->Priority(), screenObject);
    else
        AUILayer::ReparentScreen(controller, screenObject);
}

// Also false while a panel's first in transition is still playing, since IsVisible turns true at
// its end.
bool PanelUILayer::IsPanelVisible(const std::string& id) const {
    IPanelController* panel = GetScreen(id);
    return panel != nullptr && panel->IsVisible();
}

void PanelUILayer::ReparentToParaLayer(PanelPriority priority, Pellagon::Platform::GameObject& screenObject) {
    RectTransform* parent = priorityLayers.ParentFor(priority);
    // A priority without a para-layer puts the panel directly under the layer's own object.
    screenObject.SetParent(parent != nullptr ? &parent->Object() : &Object());
}

}  // namespace UIFramework
