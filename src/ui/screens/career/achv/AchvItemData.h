#pragma once

#include "foundation/config/records/ConfAchv.h"

#include <memory>
#include <optional>
#include <vector>

namespace Pellagon {

// A node of the achievement tree: the root (depth 0), a group (1) or an achievement (2).
struct AchvItemData {
    int groupId = 0;
    std::vector<std::shared_ptr<AchvItemData>> children;
    std::optional<ConfAchv> confAchv;
    int depth = 0;
    bool expanded = false;

    bool IsDirectory() const { return !children.empty(); }
    // The descendants depth first, each marked expanded.
    std::vector<std::shared_ptr<AchvItemData>> GetFlattenedHierarchyAndExpandAll() const {
        std::vector<std::shared_ptr<AchvItemData>> flat;
        for (const auto& child : children) {
            child->expanded = true;
            flat.push_back(child);
            for (auto& below : child->GetFlattenedHierarchyAndExpandAll())
                flat.push_back(std::move(below));
        }
        return flat;
    }
};

}  // namespace Pellagon
