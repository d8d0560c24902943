/*
 * Keeps the starting drag's event data so that BreakDrag can end the gesture later.
 */
#include "ui/shell/widgets/DragActionComponent.h"

namespace Pellagon {

void DragActionComponent::OnBeginDrag(Platform::UI::PointerEventData& data) {
    if (!Enabled())
        return;
    // Stored before the action runs, so the action itself can already call BreakDrag.
    dragEventData = &data;
    Run(DragBeginAction, data);
}

void DragActionComponent::BreakDrag() {
    if (dragEventData == nullptr)
        return;
    dragEventData->pointerDrag = nullptr;
    dragEventData->dragging = false;
    dragEventData = nullptr;
}

}  // namespace Pellagon
