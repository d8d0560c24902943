#pragma once

#include "platform/Scene.h"
#include "platform/ui/EventHandlers.h"

#include <functional>

namespace Pellagon {

// Hands its element's pointer and drag events to actions set by code, while it is enabled.
class DragActionComponent : public Platform::Component,
                            public Platform::UI::IBeginDragHandler,
                            public Platform::UI::IDragHandler,
                            public Platform::UI::IEndDragHandler,
                            public Platform::UI::IPointerClickHandler,
                            public Platform::UI::IPointerDownHandler,
                            public Platform::UI::IPointerUpHandler,
                            public Platform::UI::IPointerExitHandler {
public:
    using Action = std::function<void(Platform::UI::PointerEventData&)>;

    Action DragBeginAction, DragMoveAction, DragEndAction;
    Action PointerClickAction, PointerDownAction, PointerUpAction, PointerExitAction;

    void OnBeginDrag(Platform::UI::PointerEventData& data) override;
    void OnDrag(Platform::UI::PointerEventData& data) override { Run(DragMoveAction, data); }
    void OnEndDrag(Platform::UI::PointerEventData& data) override { Run(DragEndAction, data); }
    void OnPointerClick(Platform::UI::PointerEventData& data) override { Run(PointerClickAction, data); }
    void OnPointerDown(Platform::UI::PointerEventData& data) override { Run(PointerDownAction, data); }
    void OnPointerUp(Platform::UI::PointerEventData& data) override { Run(PointerUpAction, data); }
    void OnPointerExit(Platform::UI::PointerEventData& data) override { Run(PointerExitAction, data); }

    // Ends the kept drag's gesture: the engine delivers no further drag events of it.
    void BreakDrag();
    bool IsDragging() const { return dragEventData != nullptr && dragEventData->dragging; }

private:
    void Run(const Action& action, Platform::UI::PointerEventData& data) {
        if (Enabled() && action)
            action(data);
    }

    // The event data of the drag in progress, kept after it ends until BreakDrag; the event
    // system keeps it alive for the pointer.
    Platform::UI::PointerEventData* dragEventData = nullptr;
};

}  // namespace Pellagon
