#pragma once

#include "foundation/core/BaseDebug.h"
#include "foundation/util/AsyncTaskUtil.h"
#include "platform/Scene.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "ui/screens/career/CareerScreenTexts.h"

#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Pellagon::PanelCells {

// Makes cells from the panel's cell template until there are `count` of them, as children of the
// container; a made cell is kept for every later list. Gives false, logged, when the template
// cannot make one.
template <class Cell>
bool Ensure(std::vector<Cell*>& cells, const Platform::GameObject* cellTemplate, Platform::GameObject& container,
            std::size_t count) {
    while (cells.size() < count) {
        if (cellTemplate == nullptr) {
            BaseDebug::LogError(fmt::format(CareerScreenTexts::PanelWithoutCellTemplate, container.Path()));
            return false;
        }
        Platform::GameObject& made = container.OwnerScene().Instantiate(*cellTemplate, &container);
        Cell* cell = made.GetComponent<Cell>();
        if (cell == nullptr) {
            BaseDebug::LogError(fmt::format(CareerScreenTexts::CellTemplateWithoutCell, cellTemplate->Name()));
            container.OwnerScene().Destroy(made);
            return false;
        }
        cells.push_back(cell);
    }
    return true;
}

// Cell i is active exactly when i < count; each active one is given item i by `fill`.
template <class Cell>
void Show(std::vector<Cell*>& cells, const Platform::GameObject* cellTemplate, Platform::GameObject& container,
          std::size_t count, const std::function<void(Cell&, std::size_t)>& fill) {
    Ensure(cells, cellTemplate, container, count);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i]->Object().SetActive(i < count);
        if (i < count)
            fill(*cells[i], i);
    }
}

// Runs the panel's layout rebuild once, on the next frame, unless the panel is gone by then.
inline void RebuildNextFrame(Platform::Component& panel, std::function<void()> rebuild) {
    std::weak_ptr<Platform::Component> alive = panel.weak_from_this();
    AsyncTaskUtil::RunNextFrame([alive, rebuild = std::move(rebuild)] {
        if (auto self = alive.lock(); self && !self->IsDestroyed())
            rebuild();
    });
}

inline void RebuildNow(Platform::GameObject& object) {
    Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(Platform::UI::RectOf(object));
}

}  // namespace Pellagon::PanelCells
