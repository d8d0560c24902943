#pragma once

#include "ui/shell/frame/ScreenProperties.h"

#include <map>
#include <vector>

namespace UIFramework {

struct PanelPriorityLayerListEntry {
    PanelPriority priority = PanelPriority::None;
    RectTransform* targetParent = nullptr;
};

// The para-layers of the panel layer, one per priority at most; a template lists them as
// [{ "priority": "Prioritary", "targetParent": "PriorityPanels" }, ...].
class PanelPriorityLayerList {
public:
    std::vector<PanelPriorityLayerListEntry> paraLayers;

    // The parent for a priority, or none. The lookup is built on first use, and again while empty.
    RectTransform* ParentFor(PanelPriority priority) {
        if (lookup_.empty())
            for (const auto& entry : paraLayers)
                lookup_.emplace(entry.priority, entry.targetParent);
        auto it = lookup_.find(priority);
        return it != lookup_.end() ? it->second : nullptr;
    }

private:
    std::map<PanelPriority, RectTransform*> lookup_;
};

}  // namespace UIFramework

namespace Pellagon::Platform {

template <>
struct FieldCodec<UIFramework::PanelPriorityLayerList> {
    static std::string Read(const nlohmann::json& json, UIFramework::PanelPriorityLayerList& value,
                            std::vector<PendingReference>& refs, const std::string& field);
    static void Copy(const UIFramework::PanelPriorityLayerList& from, UIFramework::PanelPriorityLayerList& to,
                     const CloneMap& map) {
        to.paraLayers = from.paraLayers;
        for (auto& entry : to.paraLayers)
            entry.targetParent = map.Map(entry.targetParent);
    }
};

}  // namespace Pellagon::Platform
