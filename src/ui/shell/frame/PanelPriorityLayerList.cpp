/*
 * Reads the panel layer's para-layer list from JSON, item by item, and returns a text naming the
 * first problem, or an empty one on success. Items read before a problem stay in the list.
 */
#include "ui/shell/frame/PanelPriorityLayerList.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

namespace Pellagon::Platform {

std::string FieldCodec<UIFramework::PanelPriorityLayerList>::Read(const nlohmann::json& json,
                                                                  UIFramework::PanelPriorityLayerList& value,
                                                                  std::vector<PendingReference>& refs,
                                                                  const std::string& field) {
    if (!json.is_array())
        return "expects a list of { \"priority\", \"targetParent\" }";
    // Sized once for all items, so an entry and its targetParent do not move in memory while later
    // items are read.
    value.paraLayers.assign(json.size(), {});
    for (std::size_t i = 0; i < json.size(); ++i) {
        const nlohmann::json& item = json[i];
        auto& entry = value.paraLayers[i];
        if (!item.is_object() || !item.contains("priority") || !item.contains("targetParent"))
            return fmt::format("[{}] expects {{ \"priority\", \"targetParent\" }}", i);
        std::string problem = FieldCodec<UIFramework::PanelPriority>::Read(item["priority"], entry.priority, refs, field);
        // The reference gets a field name with its position, such as paraLayers[1].targetParent
        // for the second item of a field named paraLayers.
        if (problem.empty())
            problem = FieldCodec<UIFramework::RectTransform*>::Read(item["targetParent"], entry.targetParent, refs,
                                                                    fmt::format("{}[{}].targetParent", field, i));
        if (!problem.empty())
            return fmt::format("[{}] {}", i, problem);
        // ParentFor keeps the first entry of a priority, so a second would be ignored silently; it
        // is refused here instead. For Tutorial, Blocker, Tutorial the item at index 2 matches
        // index 0 and is reported as [2].
        for (std::size_t j = 0; j < i; ++j)
            if (value.paraLayers[j].priority == entry.priority)
                return fmt::format("[{}] repeats the priority {}", i, EnumName(entry.priority));
    }
    return {};
}

}  // namespace Pellagon::Platform
